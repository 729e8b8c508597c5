/*
 * Declares the QrDecoder that reads codes from bitmaps through ZXing.
 */
#pragma once

#include "platform/device/qr_decoder.h"

namespace quor {

class ZxingQrDecoder final : public QrDecoder {
public:
    std::optional<std::string> Decode(const Bitmap& picture) const override;
};

}  // namespace quor
