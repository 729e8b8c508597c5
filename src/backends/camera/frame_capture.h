#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/bitmap.h"

namespace quor {

inline bool IsWebcam(const std::string& source) {
    return source.starts_with("/dev/");
}

// Reads one camera source on a thread of its own: a webcam as fast as it delivers, a file as far as it
// is asked, looping. A failure is logged and ends the reading. Main thread only.
class FrameCapture {
public:
    struct State {
        std::shared_ptr<const Bitmap> picture;
        double lastsUntil = 0;  // in seconds of playing time
        std::string problem;
    };

    virtual ~FrameCapture() = default;

    // Lets a file play on by that many seconds. With `wait`, the answer is the frame at exactly that time.
    virtual State Advance(double seconds, bool wait) = 0;
    // Why it gives no frames; empty when all is well.
    virtual std::string Problem() const = 0;
};

// Starts reading a source. The decoding libraries stay out of the camera, so that whoever builds it
// chooses when they are loaded.
using CaptureOpener = std::function<std::unique_ptr<FrameCapture>(const std::string& source)>;

}  // namespace quor
