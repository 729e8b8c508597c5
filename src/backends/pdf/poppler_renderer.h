#pragma once

#include "platform/device/pdf_renderer.h"

namespace quor {

// PdfRenderer over Poppler. A document is read from its file as pages are asked for.
class PopplerRenderer final : public PdfRenderer {
public:
    PopplerRenderer();

    std::shared_ptr<PdfDocument> Open(const std::string& path, const std::string& password) const override;
};

}  // namespace quor
