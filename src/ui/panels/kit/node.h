#pragma once

#include <string>

#include "platform/core/errors.h"
#include "platform/widgets/layout_types.h"
#include "platform/widgets/rect_transform.h"
#include "ui/panels/theme.h"

namespace quor::kit {

// An object that is being built, with calls to chain. It is as short-lived as a reference.
// In a row, column or stack it gets the size that it asks for; anywhere else it fills its parent.
class Node {
public:
    Node(GameObject& object) : target(&object) {}
    operator GameObject&() const { return *target; }
    GameObject* operator->() const { return target; }

    // The first T on the object or below it; throws NullReferenceError when there is none.
    template <class T>
    T& Get() const {
        return Require(target->GetComponentInChildren<T>(Inactive::Include));
    }
    // Points `field` at that T, or at the object itself, and gives its object the field's name.
    template <class T>
    Node As(std::string name, Handle<T>& field) const {
        field = Get<T>();
        field->gameObject().name = std::move(name);
        return *this;
    }
    Node As(std::string name, Handle<GameObject>& field) const;
    Node Named(std::string name) const;
    Node Hidden() const;

    // What it asks of its row, column or stack.
    Node Width(float width) const;
    Node Height(float height) const;
    Node Size(float side) const { return Width(side).Height(side); }
    Node MinHeight(float height) const;
    Node MaxWidth(float width) const;
    // A share of the room left in its row or column, whatever its content.
    Node Grow(float share = 1) const;

    // By anchors instead, even in a row, column or stack.
    Node Fill(Insets insets = {}) const;
    Node Pin(Vector2 point, Vector2 size, Vector2 offset = {}) const;

    // Of a row, column or stack.
    Node Padding(Insets insets) const;
    Node Spacing(float spacing) const;
    // Its children are as wide, and in a stack as high, as they ask, and do not stretch.
    Node Hug() const;
    // Where its children go; of a label, where its text goes.
    Node Align(Vector2 point) const;

    // Of a label: at most that many, then an ellipsis.
    Node Lines(int count) const;

    // These give it an image, which stops touches.
    Node Background(Color color, float radius = 0) const;
    Node Gradient(Color top, Color bottom) const;
    Node Border(Color color, float width = 1) const;
    Node Raised() const;
    Node PassTouches() const;
    // Adds a Button.
    Node Clickable(Color pressColor = theme::kPress) const;

private:
    GameObject* target;
};

}  // namespace quor::kit
