/*
 * Tests two developer aids inside the running app: the log on the screen, and the label with the
 * frame time.
 */
#include "platform/engine/scene.h"
#include "support/journey/markerless_test.h"
#include "ui/screens/developer/fps_display.h"
#include "ui/screens/developer/tlog.h"

namespace quor {
namespace {

using DeveloperOverlays = test::MarkerlessTest;

TEST_F(DeveloperOverlays, TheLogOpensCutsLongMessagesAndClears) {
    options.dev = true;
    StartMain();
    EXPECT_FALSE(app->Shows("BLI BLA BLO"));
    app->Tap("toggleButton");
    app->Until("MainMenuGUI: BLI BLA BLO");
    Shot("developer-log");

    std::string kept;
    // Each "ä " is two characters but three bytes in UTF-8, so a limit counted in bytes would cut
    // the text too early. The word added after it has to go, while the colour tags do not count.
    for (std::size_t i = 0; i < Tlog::kMaxCharacters / 2; ++i) kept += "ä ";
    Tlog& tlog = *Tlog::Instance();
    tlog.Log(kept + "dropped", "red");
    EXPECT_EQ(tlog.contentList->Child(1).GetComponent<Text>()->GetText(), "<color=red>" + kept + "</color>");
    app->Tap("clearButton");
    EXPECT_EQ(tlog.contentList->ChildCount(), 0u);
}

TEST_F(DeveloperOverlays, TheFrameTimeSettlesInTheUpperRightCorner) {
    StartMain();
    app->scene().CreateObject("anything").AddComponent<FPSDisplay>();
    // One sixtieth of a second is 16.7 ms.
    app->Until("16.7 ms (60 fps)");
    // The label is found under "FPSDisplay", whatever the object that got the component was
    // called.
    const Text& label = *app->scene().Find("FPSDisplay/Label")->GetComponent<Text>();
    EXPECT_EQ(label.Style().size, 19);
    EXPECT_EQ(label.rectTransform().Size(), Vector2(540, 19));
    EXPECT_GT(label.transform().Position().y, 940);
}

}  // namespace
}  // namespace quor
