/*
 * Looks for a QR code in a bitmap with ZXing and returns its text, or nothing when the picture is
 * empty or no valid code is found.
 */
#include "backends/qr/zxing_qr_decoder.h"

// Without this, ZXing 1 hands out wide strings.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace quor {

std::optional<std::string> ZxingQrDecoder::Decode(const Bitmap& picture) const {
    if (picture.Empty()) return std::nullopt;
    // Borrows the pixels, so the picture must outlive the view.
    const ZXing::ImageView view(picture.pixels.data(), picture.width, picture.height,
                                ZXing::ImageFormat::RGBX);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    return result.text();
}

}  // namespace quor
