#include "behaviour/triggers/bridges.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace quor {

void OnTapMonoTrigger::OnPointerDown(const PointerEventData& pointer) {
    LogInfo("OnPointerDown");
    downTime = Engine::Current().Time().time;
    OnTapDown(pointer);
}

void OnTapMonoTrigger::OnPointerUp(const PointerEventData& pointer) {
    LogInfo("OnPointerUp");
    OnTapUp(pointer, PressTime());
}

void OnTapMonoTrigger::OnPointerClick(const PointerEventData& pointer) {
    LogInfo("OnPointerClick");
    OnTap(pointer, PressTime());
}

float OnTapMonoTrigger::PressTime() const {
    return static_cast<float>(Engine::Current().Time().time - downTime);
}

}  // namespace quor
