/*
 * Gives media tests a scene with a camera, real decoders and a canvas on which to place a view. A
 * test calls Make for the view, lets it load with Settle, and then taps or swipes. The canvas lies
 * flat on the screen or tilted in the world, depending on the mode.
 */
#pragma once

#include "backends/media/ffmpeg_decoder.h"
#include "backends/pdf/poppler_renderer.h"
#include "display/media/media_templates.h"
#include "platform/engine/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/queries.h"
#include "support/screen/touch_test.h"
#include "ui/panels/kit.h"

namespace quor::test {

// A relative path, so the tests have to start in the folder that holds "tests".
inline const std::string kFixtures = "tests/fixtures/media/";
inline constexpr Vector2 kMiddle{270, 480};

// A stage for viewers, on the screen or leaning back in the world.
class ViewerTest : public TouchTest, public testing::WithParamInterface<RenderMode> {
protected:
    ViewerTest() {
        device.Install<MediaDecoder>(std::make_unique<FfmpegDecoder>(VideoPacing::WaitForPictures));
        device.Install<PdfRenderer>(std::make_unique<PopplerRenderer>());
        AddOverlayTemplates(engine.resources);
        scene().CreateObject("eye").AddComponent<Camera>().backgroundColor = theme::kBackground;
    }

    // Each call builds its own stage, and the scene owns the view it returns. Destroying the stage
    // makes the reference invalid.
    template <class View>
    View& Make(const Template& source, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        GameObject& stage = scene().CreateObject("stage");
        if (mode == RenderMode::WorldSpace) {
            stage.AddComponent<Canvas>(mode).rectTransform().SetSizeDelta({360, 480});
            stage.transform().SetLocalPosition({0, 0, 2});
            stage.transform().SetLocalEulerAngles({25, 15, 0});
            // Shrinks 360 by 480 canvas units to a sheet 1 wide and 1.33 high in the world.
            stage.transform().SetLocalScale(Vector3(1.0f / 360));
        } else {
            kit::ScreenCanvas(stage, 0);
        }
        return *Instantiate(source, "view", stage).template GetComponent<View>();
    }

    // Until the workers are done and nothing more is asked of them.
    void Settle() {
        do {
            RunUntil([&] { return engine.loop.PendingWork() == 0; });
            // Finished work may lead a view to ask for more in the next frames, so the queue is
            // checked again after them.
            Frames(2);
        } while (engine.loop.PendingWork() > 0);
    }

    void Swipe(Vector2 from, Vector2 to) {
        Drag(from, to);
        Finger(TouchPhase::Ended, to);
    }

    // Only for tests with a parameter, because GetParam has no value in the others.
    static std::string PlaceName() { return GetParam() == RenderMode::WorldSpace ? "world" : "screen"; }
};

}  // namespace quor::test
