/*
 * Checks the dialog and the note stack, which appear over the scene and remove themselves when
 * they are done. Both are held by handles that turn false once the object is gone, so the tests
 * can watch for the removal. Time passes only as frames are run, which makes the delays below
 * exact to about a frame.
 */
#include <gmock/gmock.h>

#include "platform/core/errors.h"
#include "platform/engine/camera.h"
#include "platform/widgets/button.h"
#include "platform/widgets/hit_test.h"
#include "platform/widgets/text.h"
#include "support/screen/touch_test.h"
#include "ui/panels/note_stack.h"
#include "ui/panels/simple_dialog.h"

namespace quor::test {
namespace {

class Overlays : public TouchTest {
protected:
    Overlays() { scene().CreateObject("eye").AddComponent<Camera>().backgroundColor = Color::Rgb(0x4A6275); }

    Handle<SimpleDialog> MakeDialog() {
        return Instantiate(BuildSimpleDialog, "dialog", scene()).GetComponent<SimpleDialog>();
    }
    Handle<NoteStack> MakeNotes() {
        return Instantiate(BuildNoteStack, "notes", scene()).GetComponent<NoteStack>();
    }
};

TEST_F(Overlays, ADialogGoesAtOnceAndEndsAfterTheFirstButtonsCallback) {
    const auto dialog = MakeDialog();
    int pressesOfA = 0;
    // Button A counts its presses; button B answers with a task of two seconds, which the dialog's
    // own task has to wait for.
    const Task<> open = dialog->Open(
        "Open the door?", "Behind it lies the next room of the tour. You can come back at any time.", "CLOSE",
        "Not now", [&] { return ++pressesOfA, Task<>(); }, [] { return Seconds(2); });
    Shot("dialog");
    EXPECT_EQ(dialog->_buttonALabel->GetText(), "CLOSE");
    EXPECT_TRUE(HitTest(scene(), {5, 5}).isWidget);

    // Both buttons are clicked within one frame. The first click wins, so A's callback is not
    // called even though its button was still there.
    for (const auto& button : {dialog->_buttonB, dialog->_buttonA}) button->OnPointerClick({});
    Frames();
    EXPECT_FALSE(dialog);
    // 1.9 seconds are just short of B's two, and the further 0.2 go past them. The dialog itself
    // was gone long before.
    RunFor(1.9);
    EXPECT_FALSE(open.IsDone());
    RunFor(0.2);
    EXPECT_TRUE(open.IsDone());
    EXPECT_EQ(pressesOfA, 0);
}

TEST_F(Overlays, ADialogEndsWhenItsCallbackIsMissingOrFails) {
    for (const SimpleDialog::Callback& callback :
         {SimpleDialog::Callback(),
          SimpleDialog::Callback([]() -> Task<> { throw Error("broken chain"); })}) {
        const auto dialog = MakeDialog();
        std::string story;
        for (int i = 0; i < 60; ++i) story += "A message far too long for one screen. ";
        // An empty second label hides button B, whereas std::nullopt, used at the end of this
        // test, leaves it visible.
        const Task<> open = dialog->Open("Story", story, "OK", "", callback, nullptr);
        Shot("dialog-long");
        EXPECT_FALSE(dialog->_buttonB->gameObject().ActiveSelf());
        // A real touch, so this also shows that the long story leaves button A within reach.
        Tap(dialog->_buttonA->gameObject());
        EXPECT_TRUE(open.IsDone());
    }
    EXPECT_EQ(log.Count("broken chain"), 1);

    const auto dialog = MakeDialog();
    dialog->Open("", "", "", std::nullopt, nullptr, nullptr).Detach();
    EXPECT_TRUE(dialog->_buttonB->gameObject().ActiveSelf());
}

TEST_F(Overlays, NotesExpireOneByOneAndTakeTheStackWithThem) {
    const auto notes = MakeNotes();
    // The notes start at 0, 0.9 and 1.8 seconds and last 3 each. At 2.7 all are there; at 4.2 the
    // first two, due at 3.0 and 3.9, are gone.
    for (const char* message : {"Key found", "Door opened", "Well done!"}) {
        notes->Add(message, 3);
        RunFor(0.9);
    }
    Shot("notes");
    EXPECT_EQ(notes->_noteLabel->GetText(), "Key found\nDoor opened\nWell done!\n");
    EXPECT_FALSE(HitTest(scene(), {270, 200}).object);
    RunFor(1.5);
    EXPECT_EQ(notes->_noteLabel->GetText(), "Well done!\n");

    // A stack that is about to go must not be given a new note.
    bool foundInLastFrame = true;
    // Notes after each update whether a stack can still be found. In the very frame in which the
    // handle turns false, the search must already come up empty.
    engine.afterUpdate.Add([&] { foundInLastFrame = scene().FindObjectOfType<NoteStack>(); });
    RunUntil([&] { return !notes; });
    EXPECT_FALSE(foundInLastFrame);
}

TEST_F(Overlays, ALongStackKeepsItsNewestWholeCharacters) {
    const auto notes = MakeNotes();
    std::string note, kept = "...";
    // Makes 99 characters, mostly of two bytes each, so a cut at an arbitrary byte could split
    // one.
    for (int i = 0; i < 99; ++i) note += i % 10 == 9 ? " " : "ä";
    for (int i = 0; i < 150; ++i) {
        notes->Add(note, 3);
        // With its line break, a note has 100 characters. 150 of them still fit without a cut, so
        // the label lacks the leading "..."; after 400 more, the newest 150 remain behind it.
        kept += note + "\n";
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print both long texts.
    EXPECT_TRUE(notes->_noteLabel->GetText() == kept.substr(3));
    for (int i = 0; i < 400; ++i) notes->Add(note, 3);
    EXPECT_TRUE(notes->_noteLabel->GetText() == kept);
    notes->Add("The newest", 3);
    Shot("notes-long");
    Text& label = *notes->_noteLabel;
    // The lower edge of the text box must lie above y = 0, the bottom of the screen, or the newest
    // note would be out of sight.
    EXPECT_GT(label.transform().TransformPoint({label.TextBox().position, 0}).y, 0);
}

}  // namespace
}  // namespace quor::test
