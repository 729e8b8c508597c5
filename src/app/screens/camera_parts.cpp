/*
 * Parts shared by the screens over the camera or content: the top bar, the flash button, messages
 * and the bottom controls. Two small components keep them current by polling in LateUpdate: one
 * copies the shown entry's name into the title, the other shows a hint while the AR session
 * reports a problem. Both look up their source once in Start.
 */
#include "app/screens/camera_parts.h"

#include "model/content.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/scene.h"
#include "scene/hello_ar_core.h"

namespace quor {
namespace {

using namespace kit;
using namespace theme;

// Keeps the text of its object at the name of the entry that the viewers show.
class EntryTitle final : public Component {
    void Start() override { root = scene().FindObjectOfType<HelloARCore>(); }
    void LateUpdate() override {
        // Nothing may be shown yet, or the loaded content may have no entry. The title then keeps
        // its last text.
        const LoadedContentEntryPtr& shown = root->currentContentEntry;
        if (shown && shown->contentEntry) Node(gameObject()).Get<Text>().SetText(shown->contentEntry->name);
    }

    Handle<HelloARCore> root;
};

// Shows the hint as long as the session's problem text is not empty, and hides it again once the
// problem has gone.
class CameraProblemWatch final : public Component {
public:
    explicit CameraProblemWatch(GameObject& hint) : hint(hint) {}

private:
    void Start() override { session = ArSession::Of(scene()); }
    void LateUpdate() override { hint->SetActive(!session->CameraProblem().empty()); }

    Handle<GameObject> hint;
    Handle<ArSession> session;
};

}  // namespace

Node ViewerBar(Node screen, ScreenGUI& gui, const std::string& titleId) {
    const Node bar = CameraAppBar(screen);
    GlassButton(bar, "arrow_back").As("backButton", gui.backButton);
    if (titleId.empty()) {
        const Node title = Label(bar, "", kTitle).Named("Title").Lines(2).Grow();
        // The name comes from content, so characters that look like markup are shown as they are.
        title.Get<Text>().SetRichText(false);
        title->AddComponent<EntryTitle>();
    } else {
        AppBarTitle(bar, titleId);
    }
    // Made here, though still empty, because its place among the children of the bar is fixed by
    // the order of creation.
    const Node actions = Row(bar, kSpaceS);
    GlassButton(bar, "menu").As("sideMenuButton", gui.sideMenuButton);
    return actions;
}

void FlashButton(Node actions, WithFlashButton& gui) {
    // One node fills two fields: the button to press and the image whose sprite shows the state.
    // It starts with the sprite for a flash that is off.
    GlassButton(actions, gui.flashOffSprite)
        .As("flashButton", gui.flashButton)
        .As("flashImage", gui.flashImage);
}

Node CameraMessages(Node screen) {
    const Node messages = Column(screen, kSpaceS).Named("Messages").Padding({kSpaceL, kSpaceS}).Hug();
    const Node problem = Hint(messages, "videocam_off", "CAMERA_PROBLEM", kError).Hidden();
    // The watch sits on the column and not on the hint. On the hint it would switch off its own
    // object along with it.
    messages->AddComponent<CameraProblemWatch>(problem);
    return messages;
}

// `id` names a text in the localization, not the text itself. The caller may bind the returned
// node to fields or hide it.
Node Hint(Node parent, std::string icon, std::string id, Color color) {
    const Node hint = Row(parent, kSpaceM).Named("Hint").Padding({kSpaceL, kSpaceM}).MaxWidth(kDialogWidth);
    Symbol(hint, std::move(icon), color);
    Localized(hint, std::move(id));
    return hint.Background(kGlass, kRadiusL).Border(kPress).PassTouches();
}

Node BottomControls(Node screen, Vector2 alignment) {
    return Row(screen, kSpaceM)
        .Named("Controls")
        .Padding({kSpaceL, kSpaceS, kSpaceL, kSpaceXL})
        .Align(alignment);
}

}  // namespace quor
