/*
 * Films a printed QR code in front of clutter and checks that the decoder returns its exact text,
 * non-ASCII letters included, and returns nothing for the clutter alone, a single pixel or an
 * empty picture.
 */
#include "backends/qr/zxing_qr_decoder.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include "bench/vision/studio/studio.h"

namespace quor {
namespace {

TEST(ZxingQrDecoder, ReadsAFilmedCodeAndNothingElse) {
    auto code = ZXing::ToMatrix<std::uint8_t>(ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                                  .setEncoding(ZXing::CharacterSet::UTF8)
                                                  .setMargin(4)
                                                  .encode(L"{\"host\":\"grüße\"}", 400, 400));
    // This header shares the bytes of code without copying them, so code must outlive it; the cast
    // is needed because cv::Mat takes no const pointer.
    const cv::Mat printed(code.height(), code.width(), CV_8U, const_cast<std::uint8_t*>(code.data()));
    const cv::Mat clutter = studio::Artwork(1);
    const CameraFrame frame = studio::Film(printed, clutter, studio::Viewpoint{15, 25}.Pose(), {});

    const ZxingQrDecoder decoder;
    EXPECT_EQ(decoder.Decode(*frame.picture), "{\"host\":\"grüße\"}");
    EXPECT_FALSE(decoder.Decode(studio::ToBitmap(clutter)));
    EXPECT_FALSE(decoder.Decode(Bitmap(1, 1)));
    EXPECT_FALSE(decoder.Decode({}));
}

}  // namespace
}  // namespace quor
