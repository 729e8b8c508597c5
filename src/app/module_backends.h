#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "app/backend_module.h"
#include "backends/modules/module_entries.h"
#include "platform/core/errors.h"

namespace quor {

// The real back end of `Interface` out of a module, made when first asked for. Any thread; throws the
// module's Error while it cannot be loaded.
template <class Interface, class Record>
class FromModule {
public:
    using Maker = std::function<std::unique_ptr<Interface>(const Record&)>;

    FromModule(LoadedModule<Record> module, Maker make) : module(std::move(module)), make(std::move(make)) {}

    Interface& Get() const {
        std::call_once(once, [this] { real = make(module.Get()); });
        return *real;
    }
    // Null while the module cannot be loaded.
    Interface* TryGet() const {
        try {
            return &Get();
        } catch (const Error&) {
            return nullptr;  // the module logged why
        }
    }

private:
    const LoadedModule<Record> module;
    const Maker make;
    mutable std::once_flag once;
    mutable std::unique_ptr<Interface> real;
};

// These stand in for the back ends of the modules until they are loaded, and then hand every call on.
// Without its module, the media and the PDF back end throw the module's Error, as for a file that cannot
// be read; the QR decoder reads nothing, and the trackers find nothing.

class ModuleMediaDecoder final : public MediaDecoder {
public:
    ModuleMediaDecoder(LoadedModule<modules::Media> module, VideoPacing pacing);

    std::unique_ptr<VideoStream> OpenVideo(const std::string& path) const override;
    std::unique_ptr<SoundReader> OpenSound(const std::string& path) const override;
    double MeasureSoundFile(const std::string& path) const override;

private:
    FromModule<MediaDecoder, modules::Media> real;
};

class ModulePdfRenderer final : public PdfRenderer {
public:
    explicit ModulePdfRenderer(LoadedModule<modules::Pdf> module);

    std::shared_ptr<PdfDocument> Open(const std::string& path, const std::string& password) const override;

private:
    FromModule<PdfRenderer, modules::Pdf> real;
};

class ModuleQrDecoder final : public QrDecoder {
public:
    explicit ModuleQrDecoder(LoadedModule<modules::Qr> module);

    std::optional<std::string> Decode(const Bitmap& picture) const override;

private:
    FromModule<QrDecoder, modules::Qr> real;
};

class ModuleVision final : public Vision {
public:
    explicit ModuleVision(LoadedModule<modules::Vision> module);

    std::shared_ptr<const ImageModel> Prepare(const Bitmap& picture) const override;
    std::unique_ptr<ImageTracker> CreateImageTracker() const override;
    std::unique_ptr<GroundTracker> CreateGroundTracker() const override;

private:
    FromModule<Vision, modules::Vision> real;
};

// Reads the camera with the media module; without it, the camera's problem says why.
CaptureOpener ModuleCaptureOpener(LoadedModule<modules::Media> module);

}  // namespace quor
