#pragma once

#include <string>

#include "display/media/pdf_viewer.h"

namespace quor {

// Shows the document of a PDF pack.
class PDFView final : public Component {
public:
    void Show(const std::string& file) { pdfViewer->LoadDocumentFromFile(file, "", 0); }
    void Hide() { pdfViewer->CloseDocument(); }

    Handle<PdfViewer> pdfViewer;
};

}  // namespace quor
