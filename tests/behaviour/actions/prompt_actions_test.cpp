/*
 * Tests the actions that put something before the user: dialogs, notes, documents and links. The
 * first three create overlay objects in the scene, which the tests find by type and read or click
 * while frames run. Links leave the program instead, so a recording opener takes the place of the
 * device's own and keeps what it is handed.
 */
#include <filesystem>

#include "action_test.h"
#include "backends/pdf/poppler_renderer.h"
#include "backends/text/pango_text_shaper.h"
#include "display/media/media_templates.h"
#include "display/media/pdf_viewer.h"
#include "platform/core/errors.h"
#include "platform/device/url_opener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/panels/note_stack.h"
#include "ui/panels/simple_dialog.h"

namespace quor::test {
namespace {

struct RecordingOpener final : UrlOpener {
    void Open(const std::string& url) override { opened.push_back(url); }
    Strings opened;
};

class PromptActionsTest : public ActionTest {
protected:
    // The overlays are built from templates and need text shaping and PDF rendering, so these must
    // be in place before an action opens one.
    PromptActionsTest() {
        device.Install<TextShaper>(std::make_unique<PangoTextShaper>());
        device.Install<PdfRenderer>(std::make_unique<PopplerRenderer>());
        AddOverlayTemplates(engine.resources);
    }

    // Needs an open dialog, and leaves time after the click for it to close and for the button's
    // chain to run.
    void PressB() {
        Require(scene().FindObjectOfType<SimpleDialog>())._buttonB->onClick();
        RunFor(1);
        EXPECT_FALSE(scene().FindObjectOfType<SimpleDialog>());
    }
};

TEST_F(PromptActionsTest, ADialogRunsItsButtonsChainToTheEndBeforeItGoesOn) {
    Graph graph;
    graph.Add("Test.Trigger", "go");
    graph.Add("Actions.OpenDialog", "it")
        .After("go")
        .In("buttonatext", "A")
        .In("buttonbtext", "B")
        .Raw(
            "triggerOutputs",
            R"([{"triggerOutputID":"action"},{"triggerOutputID":"onbuttona"},{"triggerOutputID":"onbuttonb"}])");
    graph.Add("Test.Probe", "a").After("it", "onbuttona");
    // The wait makes this chain outlast the click. With "b" before "done", the dialog is seen to
    // hold back its own output until the chain has ended, not merely started.
    graph.Add("Actions.Wait", "wait").After("it", "onbuttonb").In("value", 5.f);
    graph.Add("Test.Probe", "b").After("wait", "onwaited");
    graph.Add("Test.Probe", "done").After("it");
    Attach(graph);
    Again();
    PressB();
    EXPECT_EQ(performed, (Strings{"b", "done"}));

    Again();
    // Destroying the graph's object leaves the dialog on screen. Its button must still close it,
    // but nothing further may run or be logged.
    root.Destroy();
    PressB();
    EXPECT_EQ(performed, Strings());
    EXPECT_EQ(FileLog(), "");
}

TEST_F(PromptActionsTest, NotesShareOneStackForThreeSeconds) {
    Do("Note", {{"message", "one"}});
    RunFor(1);
    Do("Note", {{"message", "two"}});
    const Handle<NoteStack> stack = scene().FindObjectOfType<NoteStack>();
    EXPECT_EQ(stack->_noteLabel->GetText(), "one\ntwo\n");
    // Now 3.5 after the first note and 2.5 after the second, so one has expired and the other has
    // not.
    RunFor(2.5);
    EXPECT_EQ(stack->_noteLabel->GetText(), "two\n");
    EXPECT_TRUE(log.Contains("<color=green>note: two</color>"));
}

TEST_F(PromptActionsTest, OnlyDocumentsInsideTheDataFolderAreShown) {
    const std::string outside = std::filesystem::absolute("tests/fixtures/media/pages.pdf");
    // An absolute path, one that climbs out at once, and one that first enters a folder and then
    // climbs out. The absolute path begins with a slash, so it can be appended directly.
    for (const std::string& name : {outside, "../../.." + outside, "docs/../../../.." + outside}) {
        EXPECT_TRUE(Do("ShowPDF", {{"name", name}}));
        EXPECT_TRUE(Reported("The document \"" + name + "\" is not inside the data folder"));
    }
    EXPECT_FALSE(scene().FindObjectOfType<PdfViewer>());

    std::filesystem::create_directory(dataFolder / "docs");
    // This name merely begins with two dots and is no step upwards, so a plain search for ".."
    // would wrongly refuse it.
    std::filesystem::copy(outside, dataFolder / "docs/..pages.pdf");
    Do("ShowPDF", {{"name", "docs/..pages.pdf"}});
    RunUntil([&] { return Require(scene().FindObjectOfType<PdfViewer>()).PageCount() > 0; });
}

TEST_F(PromptActionsTest, LinksGoToTheDeviceUnchanged) {
    const auto& opener = device.Install<UrlOpener>(std::make_unique<RecordingOpener>());
    const std::pair<std::string, std::string> kinds[] = {
        {"Email", "email adress"}, {"OpenUrlAction", "url adress"}, {"PhoneCall", "phonenumber"}};
    for (const auto& [action, what] : kinds) {
        // The leading space, the semicolon and the brackets would change if anything trimmed or
        // escaped the value.
        Do(action, {{"value", " a; $(b)"}});
        EXPECT_TRUE(Do(action, {{"value", ""}}) && Reported("No " + what + " was provided"));
    }
    // Three entries for six runs: the empty values were reported and did not reach the opener.
    EXPECT_EQ(opener.opened, (Strings{"mailto: a; $(b)", " a; $(b)", "tel:// a; $(b)"}));
}

}  // namespace
}  // namespace quor::test
