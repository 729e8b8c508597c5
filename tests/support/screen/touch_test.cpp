/*
 * Plays one finger, touch 0, through the engine's input. Each phase is queued and then given a
 * frame, so a tap takes two frames and the scene has already run with it when the call returns.
 */
#include "support/screen/touch_test.h"

#include "platform/core/errors.h"
#include "platform/widgets/queries.h"

namespace quor::test {

void TouchTest::Finger(TouchPhase phase, Vector2 point) {
    engine.input.QueueTouch(0, phase, point);
    Frames();
}

void TouchTest::Tap(Vector2 point) {
    Finger(TouchPhase::Began, point);
    Finger(TouchPhase::Ended, point);
}

void TouchTest::Tap(GameObject& widget) {
    const std::optional<Vector2> point = TapPointOf(widget);
    if (!point) throw Error(widget.name + " takes no touch");
    Tap(*point);
}

// The last move lands exactly on the target: from x = 0 to 100 in 10 frames, the moves go to 10,
// 20 and so on up to 100. A caller ends the drag with Finger and TouchPhase::Ended.
void TouchTest::Drag(Vector2 from, Vector2 to, int frames) {
    Finger(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame)
        Finger(TouchPhase::Moved, glm::mix(from, to, float(frame) / float(frames)));
}

std::vector<std::string> TouchTest::Texts() const {
    std::vector<std::string> texts;
    for (const VisibleText& visible : VisibleTexts(scene())) texts.push_back(visible.text);
    return texts;
}

}  // namespace quor::test
