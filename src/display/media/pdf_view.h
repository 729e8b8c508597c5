#pragma once

#include <string>

#include "display/media/file_not_found.h"
#include "display/media/pdf_viewer.h"

namespace quor {

// Shows the document of a PDF pack.
class PDFView final : public Component {
public:
    // A missing file fails here, as it does for the other views; a damaged one is only logged.
    void Show(const std::string& file) {
        RequireFile(file);
        pdfViewer->LoadDocumentFromFile(file, "", 0);
    }
    void Hide() { pdfViewer->CloseDocument(); }

    Handle<PdfViewer> pdfViewer;
};

}  // namespace quor
