#pragma once

#include <memory>
#include <string>

#include "display/media/pdf_page.h"

namespace quor {

// A document viewer: one page at a time, with buttons for paging and zooming. A file that is
// missing, damaged or locked is logged and shows nothing.
class PdfViewer final : public Component {
public:
    // Opens the file on a worker. Pages count from 0.
    void LoadDocumentFromFile(const std::string& path, const std::string& password, int pageIndex);
    // `folder` lies in the persistent data folder and may be empty.
    void LoadDocumentFromPersistentData(const std::string& folder, const std::string& fileName,
                                        const std::string& password, int pageIndex);
    void CloseDocument();

    // 0 without a document.
    int PageCount() const { return document ? document->PageCount() : 0; }
    int CurrentPage() const { return currentPage; }
    // Kept within the document.
    void GoToPage(int pageIndex);

    Handle<PdfPage> page;
    Handle<GameObject> toolbar;  // shown while there is a document
    Handle<Text> pageLabel;
    Handle<Button> previousPageButton, nextPageButton, zoomOutButton, zoomInButton;
    // Loading has failed.
    Event<> failed;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { loading.Cancel(); }
    Task<> Load(std::string path, std::string password, int pageIndex);

    Task<> loading;
    std::shared_ptr<PdfDocument> document;
    int currentPage = 0;
};

}  // namespace quor
