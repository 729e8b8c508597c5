#pragma once

#include <optional>
#include <string>

#include "platform/core/bitmap.h"

namespace quor {

// Any thread may call it.
class QrDecoder {
public:
    virtual ~QrDecoder() = default;
    // The text of a QR code in the picture; nothing when none can be read.
    virtual std::optional<std::string> Decode(const Bitmap& picture) const = 0;
};

}  // namespace quor
