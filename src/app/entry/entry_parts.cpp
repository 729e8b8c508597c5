/*
 * Holds the building blocks that the intro and the login scene share. EntryCanvas comes first, as
 * the other parts hang below the canvas that it returns. The overlay, the note and the error
 * banner start switched off and wait for a screen or a component to show them. Taps are tied to an
 * owner, mostly the screen whose methods they call.
 */
#include "app/entry/entry_parts.h"

#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/widgets/event_system.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// Compares nothing and keeps no state: in each LateUpdate it sets the banner's visibility from the
// text ID, so whoever sets or clears the text need not touch the banner.
class ShowWhileText final : public Component {
public:
    ShowWhileText(GameObject& banner, LocalizationText& text) : banner(banner), text(text) {}

private:
    void LateUpdate() override { banner->SetActive(!text->TextID().empty()); }

    Handle<GameObject> banner;
    Handle<LocalizationText> text;
};

}  // namespace

Node EntryCanvas(Scene& scene, std::string name) {
    scene.CreateObject("Camera").AddComponent<Camera>().backgroundColor = kBackground;
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    return ScreenCanvas(scene.CreateObject(std::move(name)));
}

Node FadeOverlay(Node canvas, EntryScreen& screen, Color color) {
    // Touches pass through, so the overlay does not block the controls below it while it fades.
    return Layer(canvas, {}).Background(color).PassTouches().As("blackImage", screen.blackImage).Hidden();
}

Node OpeningNote(Node canvas) {
    const Node note = Column(canvas, kSpaceL).Fill().Hug().Align(anchor::kCenter).Background(kBackground);
    Spinner(note);
    Localized(note, "OPENING_PROJECT", kTitle);
    return note.Hidden();
}

Node OnTap(Node button, Component& owner, std::function<void()> action) {
    // The owner bounds the life of the action, so an action may capture the owner by reference.
    button.Get<Button>().onClick.Add(owner, std::move(action));
    return button;
}

Node FormPage(Node panel, const std::string& id, Component& owner, std::function<void()> onBack) {
    OnTap(IconButton(AppBar(panel), "arrow_back").Named("backButton"), owner, std::move(onBack));
    // The width limit keeps the fields readable on wide screens.
    const Node form = ScrollList(panel).content.MaxWidth(kDialogWidth).Padding({kSpaceS, 0});
    const Node head = Column(form, kSpaceS).Padding({0, 0, 0, kSpaceS});
    Localized(head, id + "_HEADLINE", kDisplay);
    Localized(head, id + "_TEXT", kBody, kTextMuted);
    return form;
}

Node FormError(Node form) {
    const Node banner = Banner(form, "error_outline", "", kError).Hidden();
    // Sits on the form and not on the banner, so that its updates do not depend on the object that
    // it switches off.
    form->AddComponent<ShowWhileText>(banner, banner.Get<LocalizationText>());
    return banner;
}

}  // namespace quor
