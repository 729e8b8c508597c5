/*
 * Gives the app a record that makes Poppler renderers, through the PDF module's exported entry.
 */
#include "backends/modules/module_entries.h"
#include "backends/pdf/poppler_renderer.h"

namespace quor::modules {
namespace {

const Pdf kPdf{
    .makeRenderer = []() -> std::unique_ptr<PdfRenderer> { return std::make_unique<PopplerRenderer>(); },
};

}  // namespace
}  // namespace quor::modules

QUOR_MODULE_ENTRY(quor::modules::kPdf)
