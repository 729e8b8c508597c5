#pragma once

#include <memory>
#include <string>

#include "backends/camera/frame_capture.h"
#include "backends/media/ffmpeg_decoder.h"
#include "platform/device/pdf_renderer.h"
#include "platform/device/qr_decoder.h"
#include "platform/device/vision.h"

// The back ends whose libraries are large live in shared modules of their own, which the app loads
// after its first frame or when one is first needed. Each module has two C symbols: kModuleBuild, the
// stamp of the build folder that made it, and kModuleEntry, which gives one of these records. The app and
// its modules are built together, so they share these types, and the app takes a module's record only when
// the module's stamp is its own; cmake/targets.cmake says what the stamp tells apart and what not. The
// stamp lies apart from the record, so that it can be read safely whatever the record of another build
// looks like.
namespace quor::modules {

inline constexpr const char* kModuleBuild = "QuorModuleBuild";
inline constexpr const char* kModuleEntry = "QuorModuleEntry";

struct Media {
    static constexpr const char* kFile = "libquor-media.so";
    std::unique_ptr<MediaDecoder> (*makeDecoder)(VideoPacing pacing);
    std::unique_ptr<FrameCapture> (*openCapture)(const std::string& source);
};

struct Pdf {
    static constexpr const char* kFile = "libquor-pdf.so";
    std::unique_ptr<PdfRenderer> (*makeRenderer)();
};

struct Qr {
    static constexpr const char* kFile = "libquor-qr.so";
    std::unique_ptr<QrDecoder> (*makeDecoder)();
};

struct Vision {
    static constexpr const char* kFile = "libquor-vision.so";
    std::unique_ptr<quor::Vision> (*makeVision)();
};

}  // namespace quor::modules

// A module's stamp: QUOR_BUILD_STAMP, which the build defines for the modules and their loader alone.
#define QUOR_MODULE_STAMP \
    extern "C" [[gnu::visibility("default")]] const char QuorModuleBuild[] = QUOR_BUILD_STAMP;

// How a module hands over its record.
#define QUOR_MODULE_ENTRY(record)                                             \
    QUOR_MODULE_STAMP                                                         \
    extern "C" [[gnu::visibility("default")]] const void* QuorModuleEntry() { \
        return &(record);                                                     \
    }
