#include "behaviour/triggers/detectors.h"

#include "platform/core/log.h"
#include "platform/device/real_clock.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

template <class Detector>
Detector& FindOrSpawn(Scene& scene, const char* objectName) {
    Detector* found = scene.FindObjectOfType<Detector>();
    return found ? *found : scene.CreateObject(objectName).AddComponent<Detector>();
}

GameObject* ObjectUnder(Scene& scene, Vector2 screenPoint) {
    const Camera* camera = Camera::Main(scene);
    const auto hit = camera ? Raycast(scene, camera->ScreenPointToRay(screenPoint)) : std::nullopt;
    return hit ? &hit->collider->gameObject() : nullptr;
}

}  // namespace

OnTouchMonoTrigger& OnTouchMonoTrigger::Of(Scene& scene) {
    return FindOrSpawn<OnTouchMonoTrigger>(scene, "TouchDetector");
}

void OnTouchMonoTrigger::Update() {
    const Engine& engine = Engine::Current();
    const std::vector<Touch>& touches = engine.input.Touches();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch& touch = touches[i];
        const TouchEvent* event = touch.phase == TouchPhase::Began   ? &onTouchBegan
                                  : touch.phase == TouchPhase::Moved ? &onTouchMoved
                                  : touch.phase == TouchPhase::Ended ? &onTouchEnded
                                                                     : nullptr;
        if (!event || event->Empty()) continue;
        const double now = engine.device.Get<RealClock>().SinceStart();
        (*event)({ObjectUnder(scene(), touch.position), touch.position, float(i), float(now)});
    }
}

OnSwipeMonoTrigger& OnSwipeMonoTrigger::Of(Scene& scene) {
    return FindOrSpawn<OnSwipeMonoTrigger>(scene, "SwipeDetector");
}

void OnSwipeMonoTrigger::Update() {
    const Engine& engine = Engine::Current();
    if (engine.input.Touches().size() != 1) return;
    const Touch& touch = engine.input.Touches().front();

    if (touch.phase == TouchPhase::Began) {
        firstTouch = touch.position;
        hitGO = ObjectUnder(scene(), firstTouch);
        downTime = 0;
    } else if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended) {
        downTime += engine.DeltaTime();
    }
    if (touch.phase == TouchPhase::Ended && float(downTime) <= maxSwipeDuration)
        OnSwipe({firstTouch, touch.position, hitGO, float(downTime)});
}

void LogHit(const Handle<GameObject>& object) {
    if (object) LogInfo("GameObject hit {}", object->name);
}

}  // namespace quor
