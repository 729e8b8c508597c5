#pragma once

#include <memory>

#include "platform/core/event.h"
#include "platform/device/pdf_renderer.h"
#include "platform/widgets/pointer_handlers.h"
#include "platform/widgets/widget.h"

namespace quor {

// One page of a document within its rectangle. A pinch zooms it and a drag moves it; whenever its
// size on the screen changes it is rendered anew on a worker, and the old picture stands in meanwhile.
class PdfPage final : public Widget, public DragHandler {
public:
    static constexpr float kMostZoom = 5;

    // Another page begins unzoomed. No document shows nothing.
    void Show(std::shared_ptr<PdfDocument> newDocument, int pageIndex);

    // At 1 the whole page fits. The point `about`, in the object's own space, stays where it is.
    float Zoom() const { return zoom; }
    void SetZoom(float value, Vector2 about = {});

    void OnLaidOut() override { PlaceSheet(); }
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

    Handle<Image> sheet;  // on a child in the centre
    // A sideways drag over the unzoomed page: 1 asks for the next page, -1 for the previous one.
    Event<int> swiped;

private:
    // What a picture was rendered for.
    struct Request {
        int pageIndex = -1;
        int width = 0, height = 0;

        bool operator==(const Request&) const = default;
    };

    void LateUpdate() override;
    void OnDestroy() override { rendering.Cancel(); }

    void FollowPinch();
    Vector2 Room() const;
    float PixelsPerUnit() const;
    Task<> Render(Request request);
    void PlaceSheet();
    Vector2 Between(Vector2 fromScreen, Vector2 toScreen) const;

    std::shared_ptr<PdfDocument> document;
    int index = 0;
    float zoom = 1;
    Vector2 pan;
    float pixelsPerUnit = 1;
    bool pinched = false;  // since the first finger came down
    Request rendered;
    Task<> rendering;
};

}  // namespace quor
