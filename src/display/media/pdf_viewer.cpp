/*
 * Loads a document on a worker and steers a PdfPage through it. Each load first closes what was
 * open, then Load either goes to the wanted page or raises `failed`. Buttons and swipes all end in
 * GoToPage or the page's SetZoom, while Update reads the state back into the toolbar every frame.
 */
#include "display/media/pdf_viewer.h"

#include <algorithm>

#include "platform/core/completion.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace quor {
namespace {

// From 1 the steps are 1.5, 2.25, 3.375 and then 5, where SetZoom stops; four steps back end at 1
// again.
constexpr float kZoomStep = 1.5f;

}  // namespace

void PdfViewer::Awake() {
    previousPageButton->onClick.Add(*this, [this] { GoToPage(currentPage - 1); });
    nextPageButton->onClick.Add(*this, [this] { GoToPage(currentPage + 1); });
    zoomOutButton->onClick.Add(*this, [this] { page->SetZoom(page->Zoom() / kZoomStep); });
    zoomInButton->onClick.Add(*this, [this] { page->SetZoom(page->Zoom() * kZoomStep); });
    page->swiped.Add(*this, [this](int pages) { GoToPage(currentPage + pages); });
    toolbar->SetActive(false);
}

void PdfViewer::LoadDocumentFromFile(const std::string& path, const std::string& password, int pageIndex) {
    // Also cancels a load still under way, so the latest call wins.
    CloseDocument();
    loading = Load(path, password, pageIndex);
}

void PdfViewer::LoadDocumentFromPersistentData(const std::string& folder, const std::string& fileName,
                                               const std::string& password, int pageIndex) {
    const std::string& data = Engine::Current().device.persistentDataPath;
    LoadDocumentFromFile(data + "/" + (folder.empty() ? "" : folder + "/") + fileName, password, pageIndex);
}

Task<> PdfViewer::Load(std::string path, std::string password, int pageIndex) {
    try {
        // Path and password are copies, since the caller's strings may be gone by the time the
        // worker reads them.
        document = co_await RunOnWorker([renderer = Engine::Current().device.Share<PdfRenderer>(), path,
                                         password] { return renderer->Open(path, password); });
    } catch (const std::exception&) {
        LogException();
    }
    // CloseDocument has emptied `document` before the load, so it is set here only if opening
    // succeeded.
    document ? GoToPage(pageIndex) : failed();
}

void PdfViewer::CloseDocument() {
    // Comes first, so that a load in progress cannot bring a document back after the reset.
    loading.Cancel();
    document.reset();
    currentPage = 0;
    page->Show(nullptr, 0);
}

void PdfViewer::GoToPage(int pageIndex) {
    if (!document) return;
    // In a document of 10 pages, 12 leads to the last page, index 9, and -1 to the first.
    currentPage = std::clamp(pageIndex, 0, PageCount() - 1);
    page->Show(document, currentPage);
    pageLabel->SetText(fmt::format("{} / {}", currentPage + 1, PageCount()));
}

// Polled because a pinch changes the zoom without telling the viewer. Without a document the page
// count is 0, which disables both paging buttons.
void PdfViewer::Update() {
    toolbar->SetActive(document != nullptr);
    previousPageButton->interactable = currentPage > 0;
    nextPageButton->interactable = currentPage + 1 < PageCount();
    zoomOutButton->interactable = page->Zoom() > 1;
    zoomInButton->interactable = page->Zoom() < PdfPage::kMostZoom;
}

}  // namespace quor
