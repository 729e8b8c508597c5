#pragma once

#include <memory>
#include <vector>

#include "model/ui_records.h"
#include "platform/engine/forward.h"
#include "platform/engine/object.h"
#include "platform/widgets/forward.h"
#include "ui/described/values.h"

namespace quor {
class BehaviourMessagingSystem;
}

namespace quor::described {

struct PictureBudget;

// What a built UI talks to.
struct UIInstantiationContext {
    Handle<BehaviourMessagingSystem> messagingSystem;
    // What the pictures of the tree that is being built may still decode, shared by its nodes; the
    // instantiator sets it up for each tree.
    std::shared_ptr<PictureBudget> pictures;
};

// A node of a described UI; by itself a bare rectangle.
class UIInstanceDescription : public UINodeRecord {
public:
    UIInstanceDescription() = default;
    UIInstanceDescription(ValueVector2 offset, ValueVector2 size, Alignment alignment = Alignment::TopLeft)
        : offset(offset), size(size), alignment(alignment) {}

    // Makes an empty object into this node, without its children. The parent may be null.
    virtual void ConstructGameObject(GameObject& object, RectTransform* parent,
                                     const UIInstantiationContext& context) const;
    void Members(json::MemberTable& member) override;

    // Appends a child and returns it.
    template <class Kind>
    Kind& Add(Kind child) {
        return static_cast<Kind&>(*children.emplace_back(std::make_shared<Kind>(std::move(child))));
    }

    ValueVector2 offset, size;
    Alignment alignment = Alignment::TopLeft;
    std::vector<std::shared_ptr<UIInstanceDescription>> children;  // a text may give null ones

protected:
    // How every kind begins.
    RectTransform& LayOutAs(const char* name, GameObject& object, RectTransform* parent) const;

private:
    RectTransform& _AddParsedRectTransformToGameObject(GameObject& object, RectTransform* parent) const;
};

// Makes the node classes known to the JSON conversion.
void RegisterDescribedUI();

}  // namespace quor::described
