#pragma once

#include "platform/core/vectors.h"

namespace quor {

// Screen points are pixels from the bottom left.
struct PointerEventData {
    int fingerId = 0;
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
};

// A component takes pointer events by also deriving from one of these. An event goes to the nearest
// object, from the widget or collider that was hit up through its parents, with an enabled component
// that handles its kind, and there to all such components. A handler's error is logged.

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;

protected:
    ~PointerDownHandler() = default;
};

// Found from where the press began: the finger was lifted, or a drag further up has taken it over.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;

protected:
    ~PointerUpHandler() = default;
};

// After the pointer-up, when the finger is lifted over the object that it came down on.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;

protected:
    ~PointerClickHandler() = default;
};

// Once the finger has moved a little. A press that became a drag is no click.
class DragHandler {
public:
    // True makes a press a drag at once, as for catching a list in flight.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace quor
