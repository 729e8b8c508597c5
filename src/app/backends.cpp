/*
 * Fills the device with the services that the app runs on and hands back plain pointers to the
 * three that are steered later. Whoever runs the app decides the details: a driver gets another
 * video pacing and camera mode than a user, and no clock, sound or link opener from here. The back
 * ends with large libraries are built around modules that open on first use. An order matters
 * where one back end is made from another.
 */
#include "app/backends.h"

#include <filesystem>
#include <utility>

#include "app/module_backends.h"
#include "backends/audio/sdl_audio_output.h"
#include "backends/camera/capture_camera.h"
#include "backends/dataset/zip_dataset_reader.h"
#include "backends/gl/gl_graphics.h"
#include "backends/gltf/gltf_loader.h"
#include "backends/http/curl_http_client.h"
#include "backends/image/png_jpeg_codec.h"
#include "backends/sensors/configured_compass.h"
#include "backends/sensors/configured_location_service.h"
#include "backends/sensors/logging_vibrator.h"
#include "backends/sensors/steady_clock.h"
#include "backends/text/pango_text_shaper.h"
#include "backends/window/desktop_url_opener.h"

namespace quor {
namespace {

// A user who names no camera gets the first webcam, if there is one.
std::unique_ptr<CaptureCamera> MakeCamera(const Options& options, bool live, CaptureOpener open) {
    constexpr const char* kFirstWebcam = "/dev/video0";
    std::error_code unknown;
    // With an error code, exists() answers false instead of throwing when the path cannot be
    // checked. The option is then passed on as it is, empty, just as it is for a driver that names
    // no camera.
    const bool webcam = live && options.camera.empty() && std::filesystem::exists(kFirstWebcam, unknown);
    return std::make_unique<CaptureCamera>(webcam ? kFirstWebcam : options.camera,
                                           CameraOptics{options.cameraFov, options.cameraTilt}, !live,
                                           std::move(open));
}

}  // namespace

Backends InstallBackends(Device& device, const Options& options, Operator who,
                         std::shared_ptr<GlContext> context) {
    using std::make_unique;
    const bool live = who == Operator::User;
    Backends backends;
    // A copy of a LoadedModule shares its BackendModule, so a preload through `backends.modules`
    // also serves the back ends made from these, and each file is opened once.
    const LoadedModule<modules::Media> media;
    const LoadedModule<modules::Pdf> pdf;
    const LoadedModule<modules::Qr> qr;
    const LoadedModule<modules::Vision> vision;
    backends.modules = {media.Module(), pdf.Module(), qr.Module(), vision.Module()};

    // The device takes ownership, so the pointer that is kept here must not outlive this back end.
    backends.graphics = &device.Install<Graphics>(make_unique<GlGraphics>(std::move(context), device.screen));
    device.Install<TextShaper>(make_unique<PangoTextShaper>());
    device.Install<HttpClient>(make_unique<CurlHttpClient>());
    device.Install<ImageCodec>(make_unique<PngJpegCodec>());
    // Shares the codec installed on the line before, so the two cannot change places.
    device.Install<ModelBundleLoader>(make_unique<GltfLoader>(device.Share<ImageCodec>()));
    device.Install<MediaDecoder>(
        make_unique<ModuleMediaDecoder>(media, live ? VideoPacing::NeverWait : VideoPacing::WaitForPictures));
    device.Install<PdfRenderer>(make_unique<ModulePdfRenderer>(pdf));
    backends.camera = &device.Install<CameraSource>(MakeCamera(options, live, ModuleCaptureOpener(media)));
    backends.camera->SetFloorSource(options.floorCamera);
    device.Install<Vision>(make_unique<ModuleVision>(vision));
    device.Install<DatasetReader>(make_unique<ZipDatasetReader>());
    device.Install<QrDecoder>(make_unique<ModuleQrDecoder>(qr));
    backends.location =
        &device.Install<LocationService>(make_unique<ConfiguredLocationService>(options.location));
    device.Install<Compass>(make_unique<ConfiguredCompass>(options.heading));
    device.Install<Vibrator>(make_unique<LoggingVibrator>());
    // Only a user gets these three. Code that also runs for a driver cannot count on this function
    // for them.
    if (live) {
        device.Install<RealClock>(make_unique<SteadyClock>());
        device.Install<AudioOutput>(make_unique<SdlAudioOutput>());
        device.Install<UrlOpener>(make_unique<DesktopUrlOpener>());
    }
    return backends;
}

}  // namespace quor
