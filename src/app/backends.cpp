#include "app/backends.h"

#include <utility>

#include "backends/audio/sdl_audio_output.h"
#include "backends/gl/gl_graphics.h"
#include "backends/image/png_jpeg_codec.h"
#include "backends/media/ffmpeg_decoder.h"
#include "backends/pdf/poppler_renderer.h"
#include "backends/sensors/configured_compass.h"
#include "backends/sensors/configured_location_service.h"
#include "backends/sensors/logging_vibrator.h"
#include "backends/text/pango_text_shaper.h"
#include "backends/window/desktop_url_opener.h"

namespace quor {

Backends InstallBackends(Device& device, const Options& options, Operator who,
                         std::shared_ptr<GlContext> context) {
    using std::make_unique;
    const bool live = who == Operator::User;
    Backends backends;

    backends.graphics = &device.Install<Graphics>(make_unique<GlGraphics>(std::move(context), device.screen));
    device.Install<TextShaper>(make_unique<PangoTextShaper>());
    device.Install<ImageCodec>(make_unique<PngJpegCodec>());
    device.Install<MediaDecoder>(
        make_unique<FfmpegDecoder>(live ? VideoPacing::NeverWait : VideoPacing::WaitForPictures));
    device.Install<PdfRenderer>(make_unique<PopplerRenderer>());
    backends.location =
        &device.Install<LocationService>(make_unique<ConfiguredLocationService>(options.location));
    device.Install<Compass>(make_unique<ConfiguredCompass>(options.heading));
    device.Install<Vibrator>(make_unique<LoggingVibrator>());
    if (live) {
        device.Install<AudioOutput>(make_unique<SdlAudioOutput>());
        device.Install<UrlOpener>(make_unique<DesktopUrlOpener>());
    }
    return backends;
}

}  // namespace quor
