#pragma once

#include <map>

#include "platform/core/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/widgets/pointer_handlers.h"

namespace quor {

// Turns the frame's touches into pointer events, before the updates. A scene needs one.
class EventSystem final : public Component {
public:
    // Whether that finger is on a widget now; for a touch that ended in this frame, where it ended.
    bool IsPointerOverUI(int fingerId) const;
    // The same for the first finger.
    bool IsPointerOverUI() const;

private:
    // What the touch of one finger has set going.
    struct Press {
        PointerEventData pointer;
        Handle<GameObject> up, click, drag;
        bool dragging = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void HandleTouches();
    void Begin(const Touch& touch);
    void Move(Press& press);
    void BeginDrag(Press& press);
    void End(Press press, bool canceled);

    std::map<int, Press> presses;
    HandlerId handler = 0;
};

}  // namespace quor
