/*
 * Gives the app a record that makes ZXing decoders, through the QR module's exported entry.
 */
#include "backends/modules/module_entries.h"
#include "backends/qr/zxing_qr_decoder.h"

namespace quor::modules {
namespace {

const Qr kQr{
    .makeDecoder = []() -> std::unique_ptr<QrDecoder> { return std::make_unique<ZxingQrDecoder>(); },
};

}  // namespace
}  // namespace quor::modules

QUOR_MODULE_ENTRY(quor::modules::kQr)
