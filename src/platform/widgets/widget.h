#pragma once

#include <memory>

#include "platform/widgets/rect_transform.h"

namespace quor {

// A component that lives on a rectangle, which it adds when its object has none. The hooks are
// called only while it is active and enabled, and must not change the hierarchy. A subclass that
// overrides OnAdded, OnEnable or OnDisable calls the one here.
class Widget : public Component {
public:
    RectTransform& rectTransform() const;

    // Layout, in this order; all widths before any height.
    virtual LayoutSize Measure(LayoutAxis) { return {}; }
    virtual void FitSelf(LayoutAxis) {}
    virtual void ArrangeChildren(LayoutAxis) {}
    virtual void OnLaidOut() {}
    virtual bool ReadsChildSizes() const { return false; }
    // Its children keep within their own rectangles, so one that is clipped away is not looked into.
    virtual bool ConfinesChildren() const { return false; }

    // Drawing and hit testing: changes how the object and all below it appear; only those below it.
    virtual void Affect(Placement&) const {}
    virtual void AffectChildren(Placement&) const {}
    virtual void Paint(Painter&) {}
    virtual bool CatchesPointer() const { return false; }

protected:
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<RectTransform> rect;
};

}  // namespace quor
