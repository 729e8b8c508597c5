/*
 * Passes the calls of each back-end interface on to an object made by a module. The constructors
 * store a maker, which runs at the first use. Methods that go through Get let the module's Error
 * reach the caller; those that go through TryGet answer with an empty result or a tracker that
 * finds nothing.
 */
#include "app/module_backends.h"

namespace quor {
namespace {

// Lets callers use a tracker without testing for null.
class NoImageTracker final : public ImageTracker {
public:
    std::optional<ImageSighting> Track(const CameraFrame&, const ImageModels&) override { return {}; }
};

class NoGroundTracker final : public GroundTracker {
public:
    std::optional<CameraPose> Track(const CameraFrame&) override { return {}; }
};

// Carries a failure to open as a capture, giving the same text from Advance and from Problem.
class FailedCapture final : public FrameCapture {
public:
    explicit FailedCapture(std::string problem) : problem(std::move(problem)) {}

    State Advance(double, bool) override { return {.problem = problem}; }
    std::string Problem() const override { return problem; }

private:
    const std::string problem;
};

}  // namespace

// The pacing is captured by value, as the maker runs after this constructor has returned.
ModuleMediaDecoder::ModuleMediaDecoder(LoadedModule<modules::Media> module, VideoPacing pacing)
    : real(std::move(module), [pacing](const modules::Media& media) { return media.makeDecoder(pacing); }) {}

std::unique_ptr<VideoStream> ModuleMediaDecoder::OpenVideo(const std::string& path) const {
    return real.Get().OpenVideo(path);
}

std::unique_ptr<SoundReader> ModuleMediaDecoder::OpenSound(const std::string& path) const {
    return real.Get().OpenSound(path);
}

double ModuleMediaDecoder::MeasureSoundFile(const std::string& path) const {
    return real.Get().MeasureSoundFile(path);
}

ModulePdfRenderer::ModulePdfRenderer(LoadedModule<modules::Pdf> module)
    : real(std::move(module), [](const modules::Pdf& pdf) { return pdf.makeRenderer(); }) {}

std::shared_ptr<PdfDocument> ModulePdfRenderer::Open(const std::string& path,
                                                     const std::string& password) const {
    return real.Get().Open(path, password);
}

ModuleQrDecoder::ModuleQrDecoder(LoadedModule<modules::Qr> module)
    : real(std::move(module), [](const modules::Qr& qr) { return qr.makeDecoder(); }) {}

std::optional<std::string> ModuleQrDecoder::Decode(const Bitmap& picture) const {
    // A failed attempt does not use up the call_once, so the next picture tries the module again.
    QrDecoder* decoder = real.TryGet();
    return decoder ? decoder->Decode(picture) : std::nullopt;
}

ModuleVision::ModuleVision(LoadedModule<modules::Vision> module)
    : real(std::move(module), [](const modules::Vision& vision) { return vision.makeVision(); }) {}

std::shared_ptr<const ImageModel> ModuleVision::Prepare(const Bitmap& picture) const {
    return real.Get().Prepare(picture);
}

// The choice falls when the tracker is created: one made without the module stays empty-handed
// even if the module loads later.
std::unique_ptr<ImageTracker> ModuleVision::CreateImageTracker() const {
    Vision* vision = real.TryGet();
    return vision ? vision->CreateImageTracker() : std::make_unique<NoImageTracker>();
}

std::unique_ptr<GroundTracker> ModuleVision::CreateGroundTracker() const {
    Vision* vision = real.TryGet();
    return vision ? vision->CreateGroundTracker() : std::make_unique<NoGroundTracker>();
}

CaptureOpener ModuleCaptureOpener(LoadedModule<modules::Media> module) {
    return [module](const std::string& source) -> std::unique_ptr<FrameCapture> {
        const modules::Media* media = nullptr;
        try {
            // The module is asked for at each opening, not when the opener is made. An Error from
            // openCapture below is outside this try and reaches the caller.
            media = &module.Get();
        } catch (const Error& error) {
            return std::make_unique<FailedCapture>(error.what());
        }
        return media->openCapture(source);
    };
}

}  // namespace quor
