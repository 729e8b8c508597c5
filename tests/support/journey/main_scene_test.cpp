/*
 * Steers the main scene by taps and touches, and looks at its objects to learn when a step is
 * done. Navigation and gestures end with Settle, while start-up, the archive's list and shown
 * content are awaited by polling a condition. The archive must be open before its entries are
 * sought; OpenContextMenu and Play scroll to their entry first.
 */
#include "support/journey/main_scene_test.h"

#include "app/main_scene.h"
#include "platform/core/errors.h"
#include "platform/engine/scene.h"
#include "platform/widgets/queries.h"
#include "platform/widgets/scroll_view.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/archive/content_entry_list_item.h"

namespace quor::test {
namespace {

Text& ListedText(const ArchiveGUI& screen, const std::string& name) {
    // Compares the whole text, and the first match wins if two entries share a name.
    for (Text* text : screen.contentList->GetComponentsInChildren<Text>()) {
        if (text->GetText() == name) return *text;
    }
    throw Error("The archive does not list " + name);
}

}  // namespace

void MainSceneTest::StartMain() {
    Start(kMainScene);
    app->RunUntil([this] { return root().initialized; }, "the start-up");
}

HelloARCore& MainSceneTest::root() const {
    return Require(app->scene().FindObjectOfType<HelloARCore>());
}

bool MainSceneTest::IsActive(const std::string& path) const {
    return app->scene().Find(path) != nullptr;
}

void MainSceneTest::GoBack() {
    app->Back();
    Settle();
}

void MainSceneTest::Navigate(const std::string& entry) {
    app->Tap("sideMenuButton");
    app->Tap(entry);
    Settle();
}

void MainSceneTest::Drag(Vector2 from, Vector2 to) {
    constexpr int kSteps = 8;
    app->Touch(0, TouchPhase::Began, from);
    for (int step = 1; step <= kSteps; ++step) {
        app->Wait(1.0 / 60);
        // Even steps, one per frame at 60 frames a second: a drag from x = 0 to x = 80 moves by 10
        // each time, and the eighth step lands exactly on `to`.
        app->Touch(0, TouchPhase::Moved, glm::mix(from, to, float(step) / kSteps));
    }
    // The finger rests before it lifts, so the drag does not end in motion.
    app->Wait(0.2);
    app->Touch(0, TouchPhase::Ended, to);
    Settle();
}

void MainSceneTest::OpenArchive() {
    app->Tap("archiveButton");
    AwaitArchiveList();
}

void MainSceneTest::AwaitArchiveList() {
    app->RunUntil(
        [this] {
            const ArchiveGUI& screen = *ui().archiveGUI;
            // An empty archive never gets children, so its note counts as a list too. Pending work
            // and fades must also end, since either can still change what is on screen.
            const bool listed = screen.contentList->ChildCount() > 0 || screen.NoEntryNote();
            return listed && app->engine().loop.PendingWork() == 0 && !IsAnyGroupFading(app->scene());
        },
        "the archive's list");
}

bool MainSceneTest::IsListed(const std::string& name) const {
    // Inactive texts are included, so an entry counts even while its object is switched off.
    const auto texts = ui().archiveGUI->contentList->GetComponentsInChildren<Text>(Inactive::Include);
    return std::ranges::find(texts, name, &Text::GetText) != texts.end();
}

void MainSceneTest::ScrollTo(const std::string& name) {
    const GameObject& label = ListedText(*ui().archiveGUI, name).gameObject();
    ScrollView& view = Require(label.GetComponentInParent<ScrollView>());
    // Positions and the scroll range are only current after a layout pass.
    UpdateLayout(app->scene());
    // Local y points up, so a label below the content's origin has a negative y; the sign is
    // turned to get a depth.
    const float depth = -view.Content()->transform().InverseTransformPoint(label.transform().Position()).y;
    // Puts the label in the middle of the view, within the range. In a view 600 high, a depth of
    // 900 scrolls to 600, and a depth of 100 gives -200, which becomes 0.
    view.ScrollTo(std::clamp(depth - view.rectTransform().Size().y / 2, 0.0f, view.Range()));
    Settle();
}

void MainSceneTest::OpenContextMenu(const std::string& name) {
    ScrollTo(name);
    const auto& item =
        Require(ListedText(*ui().archiveGUI, name).gameObject().GetComponentInParent<ContentEntryListItem>());
    std::optional<Vector2> point;
    // Polls until the button has a point to tap, and keeps that point for the touches below.
    app->RunUntil([&] { return bool(point = TapPointOf(item.contextMenuButton->gameObject())); },
                  "the menu button");
    app->Touch(0, TouchPhase::Began, *point);
    app->Touch(0, TouchPhase::Ended, *point);
    Settle();
}

void MainSceneTest::Play(const std::string& name) {
    ScrollTo(name);
    // Shared with the listener, which stays registered if the wait throws and must not write to a
    // variable that is gone.
    const auto shown = std::make_shared<bool>(false);
    // Added before the tap, so that the event cannot be missed.
    const HandlerId listener =
        root().onContentLoadedEvent.Add([shown](const std::string&) { *shown = true; });
    app->Tap(name);
    app->RunUntil([&] { return *shown; }, name + " to be shown");
    root().onContentLoadedEvent.Remove(listener);
    app->Wait(1.2);  // the camera eases to its place
}

}  // namespace quor::test
