/*
 * Follows each finger from touch to release and sends pointer callbacks to the objects it pressed.
 * While the component is enabled, HandleTouches runs before the updates: Begin opens a Press with
 * the objects for up, click and drag, Move may turn it into a drag, and End closes it. Send does
 * nothing for an empty handle, so a Press may lack any of the three.
 */
#include "platform/widgets/event_system.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/widgets/hit_test.h"
#include "platform/widgets/input_field.h"

namespace quor {
namespace {

// How far a finger may wander and still tap.
constexpr float kTapSlopInches = 0.05f;

// Calls each active Handler on that one object, not on its parents. Each call has its own
// LogErrorsOf, so the handlers are run one by one.
template <class Handler>
void Send(const Handle<GameObject>& object, void (Handler::*callback)(const PointerEventData&),
          const PointerEventData& pointer) {
    if (!object) return;
    for (Component* component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) LogErrorsOf([&] { (handler->*callback)(pointer); });
    }
}

}  // namespace

void EventSystem::OnEnable() {
    handler = Engine::Current().beforeUpdate.Add([this] { HandleTouches(); });
}

void EventSystem::OnDisable() {
    Engine::Current().beforeUpdate.Remove(handler);
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    const std::vector<Touch>& touches = Engine::Current().input.Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    if (touch == touches.end()) return false;
    return HitTest(scene(), touch->position).isWidget;
}

bool EventSystem::IsPointerOverUI() const {
    const std::vector<Touch>& touches = Engine::Current().input.Touches();
    return !touches.empty() && IsPointerOverUI(touches.front().fingerId);
}

void EventSystem::HandleTouches() {
    for (const Touch& touch : Engine::Current().input.Touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
        const auto press = presses.find(touch.fingerId);
        // A finger whose start was not seen here has no press, so its moves and its end are
        // ignored.
        if (press == presses.end()) continue;
        press->second.pointer.position = touch.position;
        press->second.pointer.delta = touch.deltaPosition;
        if (touch.deltaPosition != Vector2()) Move(press->second);
        // Taken out of the map before the callbacks run, so the finger holds no drag any more
        // while they do.
        if (touch.IsOver()) End(presses.extract(press).mapped(), touch.phase == TouchPhase::Canceled);
    }
}

void EventSystem::Begin(const Touch& touch) {
    GameObject* hit = HitTest(scene(), touch.position).object;
    InputField* focused = InputField::Focused(scene());
    // A touch outside the focused field takes the focus from it; one on the field or its children
    // does not.
    if (focused && !(hit && hit->IsChildOf(focused->gameObject()))) focused->Blur();

    Press& press = presses[touch.fingerId] = {{touch.fingerId, touch.position, {}, touch.position}};
    press.drag = FindHandler<DragHandler>(hit);
    // One finger at a time drags a thing.
    for (const auto& [finger, other] : presses) {
        if (finger != touch.fingerId && other.drag == press.drag) press.drag = nullptr;
    }
    // Such an object is dragged from the touch itself: no down is sent, and with no up or click
    // object none of those follow.
    if (press.drag &&
        std::ranges::any_of(press.drag->GetComponents<DragHandler>(), &DragHandler::DragsAtOnce))
        return BeginDrag(press);
    press.up = FindHandler<PointerUpHandler>(hit);
    press.click = FindHandler<PointerClickHandler>(hit);
    Send(FindHandler<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, press.pointer);
}

void EventSystem::Move(Press& press) {
    const float moved = glm::distance(press.pointer.position, press.pointer.pressPosition);
    // At 400 dpi the finger must move more than 20 pixels from where it was pressed.
    if (press.drag && !press.dragging && moved > kTapSlopInches * Engine::Current().device.screen.dpi)
        BeginDrag(press);
    if (press.dragging) Send(press.drag, &DragHandler::OnDrag, press.pointer);
}

void EventSystem::BeginDrag(Press& press) {
    press.dragging = true;
    // A drag can no longer become a click. If another object waits for the up, it gets it now, and
    // the exchange keeps End from sending it twice; the dragged object gets its own up at the end.
    press.click = nullptr;
    if (press.up != press.drag)
        Send(std::exchange(press.up, nullptr), &PointerUpHandler::OnPointerUp, press.pointer);
    Send(press.drag, &DragHandler::OnBeginDrag, press.pointer);
}

void EventSystem::End(Press press, bool canceled) {
    // Decided before the up is sent, since its handler may move or hide what lies under the
    // finger. The finger must end over the same click object or something below it.
    const bool clicked = press.click && !canceled &&
                         FindHandler<PointerClickHandler>(HitTest(scene(), press.pointer.position).object) ==
                             press.click.Get();
    Send(press.up, &PointerUpHandler::OnPointerUp, press.pointer);
    if (clicked) Send(press.click, &PointerClickHandler::OnPointerClick, press.pointer);
    if (press.dragging) Send(press.drag, &DragHandler::OnEndDrag, press.pointer);
}

}  // namespace quor
