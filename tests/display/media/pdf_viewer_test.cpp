/*
 * Turns, zooms and closes PDF documents by touch, and reads the outcome from the screen and from
 * the sheet that shows the page. Pages are rendered by workers, so each step settles before its
 * result is judged. The last test opens the viewer the way an action does, as an object of its own
 * that has to remove itself.
 */
#include <filesystem>

#include "display/media/pdf_view.h"
#include "display/media/viewer_test.h"

namespace quor::test {
namespace {

using PdfViewing = ViewerTest;

// A point 100 pixels above the middle, where the colour of the page is read.
constexpr Vector2 kUpperHalf{270, 580};

TEST_P(ViewerTest, APdfTurnsItsPagesByButtonAndSwipe) {
    auto& view = Make<PDFView>(BuildPdfView, GetParam());
    const auto shows = [&](Color color) {
        Settle();
        return Shows(Shot(), kUpperHalf, color);
    };
    view.Show(kFixtures + "pages.pdf");
    EXPECT_TRUE(shows({1, 0, 0, 1}));
    // The first page has nothing before it, so its button cannot be tapped and Tap throws.
    EXPECT_THROW(Tap(Require(scene().Find("previousPageButton"))), Error);

    Tap(Require(scene().Find("nextPageButton")));
    EXPECT_TRUE(shows({0, 1, 0, 1}));
    EXPECT_EQ(view.pdfViewer->pageLabel->GetText(), "2 / 3");
    // Starting from page 2 of 3, the first swipe reaches the last page and the second must stay
    // there.
    for (int i = 0; i < 2; ++i) Swipe({350, 500}, {190, 500});
    EXPECT_TRUE(shows({0, 0, 1, 1}));

    view.Hide();
    EXPECT_TRUE(shows(theme::kBackground));
    view.Show("demo/files/night-sky-guide.pdf");
    Settle();
    view.pdfViewer->GoToPage(1);
    Settle();
    Shot("pdf-" + PlaceName());
}

TEST_F(PdfViewing, AZoomedPageIsRenderedAtItsSizeAndCanBeMoved) {
    auto& view = Make<PDFView>(BuildPdfView);
    const PdfPage& page = *view.pdfViewer->page;
    const Image& sheet = *page.sheet;
    // One canvas unit is 1.5 pixels, as 540 pixels show 360 units. A page is sharp when its sprite
    // has as many pixels as the screen gives it.
    const auto pixelsShown = [&] { return glm::round(sheet.rectTransform().Size() * 1.5f); };
    view.Show("demo/files/night-sky-guide.pdf");
    Settle();
    EXPECT_EQ(pixelsShown(), sheet.sprite.rect.size);

    Tap(Require(scene().Find("zoomInButton")));
    // Two fingers move from 50 to 75 pixels on either side of the middle, which spreads them by
    // 1.5. The button has already zoomed by 1.5, and 1.5 * 1.5 = 2.25.
    for (const auto& [phase, reach] :
         {std::pair(TouchPhase::Began, 50), {TouchPhase::Moved, 75}, {TouchPhase::Ended, 75}}) {
        engine.input.QueueTouch(1, phase, kMiddle + Vector2(reach, 0));
        Finger(phase, kMiddle - Vector2(reach, 0));
    }
    Settle();
    EXPECT_FLOAT_EQ(page.Zoom(), 2.25);
    EXPECT_EQ(pixelsShown(), sheet.sprite.rect.size);
    EXPECT_EQ(sheet.sprite.rect.size.x, 504 * 2.25);

    // Further than the page reaches: its edge stops at the margin.
    for (int i = 0; i < 2; ++i) Swipe({500, 300}, {40, 500});
    // Still the first page: on a zoomed page a swipe moves the sheet instead of turning it.
    EXPECT_EQ(view.pdfViewer->CurrentPage(), 0);
    EXPECT_NEAR(ScreenRectOf(sheet.gameObject())->Max().x, 540 - 18, 1);
    Shot("pdf-zoomed");
}

TEST_F(PdfViewing, TheViewerOfAnActionGoesWhenClosedOrWithoutADocument) {
    std::filesystem::copy("demo/files/night-sky-guide.pdf", dataFolder / "guide.pdf");
    const auto open = [&](const std::string& name) {
        const Handle root = engine.resources.Instantiate("PDFViewer", scene());
        root->GetComponent<PdfViewer>()->LoadDocumentFromPersistentData("", name, "", 0);
        Settle();
        return root;
    };
    const Handle<GameObject> viewer = open("guide.pdf");
    Shot("pdf-action");
    EXPECT_EQ(Texts().at(0), "1 / 4");
    Tap(Require(scene().Find("closeButton")));
    // The handle turns empty once its object is destroyed, which shows that the viewer is gone.
    EXPECT_FALSE(viewer);

    EXPECT_FALSE(open("missing.pdf"));
    EXPECT_TRUE(log.Contains("missing.pdf"));
}

}  // namespace
}  // namespace quor::test
