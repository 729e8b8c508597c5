#pragma once

#include <gmock/gmock.h>

#include "platform/widgets/canvas.h"
#include "platform/widgets/queries.h"
#include "support/screen/touch_test.h"

namespace quor::test {

// An overlay canvas of 540 x 960 on which a unit is a pixel.
class CanvasTest : public TouchTest {
protected:
    // A child of the canvas at that place on the screen.
    GameObject& At(Rect place) const {
        GameObject& object = CreateRectChild(root, "widget");
        RectTransform::Of(object).Pin(anchor::kBottomLeft, place.size, place.position);
        return object;
    }

    GameObject& root = scene().CreateObject("canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
};

// EXPECT_THAT(&object, LiesAt(x, y, width, height)), in pixels of the screen.
MATCHER_P4(LiesAt, x, y, width, height, "") {
    const Rect rect = ScreenRectOf(*arg).value_or(Rect());
    const Vector4 found(rect.position, rect.size);
    *result_listener << "which lies at " << found.x << ", " << found.y << ", " << found.z << ", " << found.w;
    return glm::distance(found, Vector4(x, y, width, height)) < 0.01f;
}

}  // namespace quor::test
