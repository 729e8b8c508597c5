/*
 * Fits the test's device with the OpenGL renderer on an offscreen context, the Pango shaper and
 * the PNG and JPEG codec, so that Shot can draw the scene and read the pixels back.
 */
#include "support/screen/screen_test.h"

#include "backends/gl/gl_graphics.h"
#include "backends/gl/offscreen_context.h"
#include "backends/image/png_jpeg_codec.h"
#include "backends/text/pango_text_shaper.h"
#include "platform/widgets/canvas.h"

namespace quor::test {

ScreenTest::ScreenTest() {
    device.Install<Graphics>(
        std::make_unique<GlGraphics>(std::make_shared<OffscreenContext>(), device.screen));
    device.Install<TextShaper>(std::make_unique<PangoTextShaper>());
    device.Install<ImageCodec>(std::make_unique<PngJpegCodec>());
}

Bitmap ScreenTest::Shot(const std::string& name) {
    // Runs first, so that the draw lists are collected from the scene as the frame left it.
    Frames();
    graphics().DrawFrame(scene(), CollectDrawLists(scene()));
    Bitmap picture = graphics().ReadFrame();
    if (!name.empty()) KeepPicture(picture, name);
    return picture;
}

}  // namespace quor::test
