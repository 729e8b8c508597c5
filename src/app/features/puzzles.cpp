/*
 * Builds the puzzle game's widgets and its controller. A hidden layer on the UI's canvas holds the
 * notification dot, the animated badge and the dialog, while the side menu entry is left as a
 * function for later. BuildPuzzles places the service and the controller on one object and gives
 * the controller the finished GUI.
 */
#include "app/features/features.h"
#include "app/palette.h"
#include "app/screens/screens.h"
#include "features/puzzles/puzzle_controller.h"
#include "features/puzzles/puzzle_gui.h"
#include "ui/screens/side_menu_panel.h"
#include "ui/screens/ui_controller.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

constexpr Vector2 kBadgeSize{116, kTouchTarget};
constexpr float kDotSize = 12;

// Springs up, stays for two seconds and shrinks away.
std::shared_ptr<AnimationClip> PopUpClip() {
    // Times and sizes pair up by position: 0.01 at 0 s, 1.15 at 0.2 s, full size from 0.3 to 2.3
    // s, and 0.01 again at 2.5 s. A new key needs an entry in both lists.
    AnimationTrack scale{.property = AnimationTrack::Property::Scale, .times = {0, 0.2f, 0.3f, 2.3f, 2.5f}};
    for (const float size : {0.01f, 1.15f, 1.0f, 1.0f, 0.01f}) scale.values.emplace_back(size);
    return std::make_shared<AnimationClip>(AnimationClip{PuzzleIcon::kClip, {scale}});
}

// The outer box holds the pinned position and the badge inside it is what the clip scales, so the
// animation leaves the layout of the corner alone.
PuzzleIcon& BuildIcon(Node layer) {
    // Below the menu button, where the dot then appears.
    const Node place = Box(layer)
                           .Named("puzzleIconPlace")
                           .Pin(anchor::kTopRight, kBadgeSize, {-kSpaceM, -kAppBarHeight - kSpaceXS});
    const Node badge = Row(place, kSpaceS).Named("puzzleIcon").Align(anchor::kCenter);
    Branded(badge.Background(kAccent, kRound).Raised().PassTouches(), CIStyles::BUTTON_LIGHT);
    auto& icon = badge->AddComponent<PuzzleIcon>();
    Branded(Symbol(badge, "extension"), CIStyles::ICON_DARK);
    Branded(Label(badge, "", kTitle).As("puzzleIconLabel", icon.puzzleIconLabel), CIStyles::TEXT_DARK);

    icon.iconAnim = badge->AddComponent<Animation>();
    icon.iconAnim->targets = {icon.gameObject()};
    icon.iconAnim->states = {{PopUpClip()}};
    // The name of the finished clip is ignored, as this animation has a single one.
    icon.iconAnim->finished.Add(icon, [&icon](const std::string&) { icon.OnAnimEnded(); });
    return icon;
}

// Until the first event it explains the game.
void BuildPanel(Node layer, PuzzleGUI& gui) {
    const Node card = DialogCard(Scrim(layer).As("puzzlePanelBlocker", gui.puzzlePanelBlocker));
    Badge(card, "extension", kRowHeight);
    Localized(card, "PUZZLE", kHeadline).Align(anchor::kCenter).As("puzzlePanelTitle", gui.puzzlePanelTitle);
    Localized(card, "PUZZLE_IDLE_TEXT", kBody, kTextMuted)
        .Align(anchor::kCenter)
        .Lines(8)
        .As("puzzlePanelMessage", gui.puzzlePanelMessage);
    Gap(card, 0);
    FilledButton(card, "OK").As("puzzlePanelButton", gui.puzzlePanelButton);
}

// Runs when the entry is wanted, with the menu's list as parent. The row itself serves as the
// button, and its icon has a muted colour by default and the accent colour when active.
PuzzleSideMenuEntry& BuildMenuEntry(GameObject& list) {
    const Node row = SideMenuEntry(list, "extension", "PUZZLE");
    auto& entry = row->AddComponent<PuzzleSideMenuEntry>();
    row.As("puzzleButton", entry.puzzleButton);
    entry.iconImage = row.Get<Icon>();
    entry.defaultColor = kTextMuted;
    entry.activeColor = kAccent;
    return entry;
}

PuzzleGUI& BuildPuzzleGUI(UIController& ui) {
    // Over the screens, under the shared panels.
    const Node layer = Box(ui.gameObject()).Named("PuzzleGUI").Hidden();
    // Takes over the busy panel's place among the siblings, which moves that panel one further to
    // the front: if it was at 12, the layer is now at 12 and the panel at 13. So the busy panel
    // must exist by now.
    layer->SetSiblingIndex(ui.busyPanel->gameObject().SiblingIndex());
    auto& gui = layer->AddComponent<PuzzleGUI>();
    gui.sideMenuPanelContent = ui.sideMenuPanel->sideMenuPanelContent;
    gui.puzzleSideMenuEntryPrefab = BuildMenuEntry;
    gui.spacerToCopy = BuildSideMenuLine;

    // Every screen has its menu button in this corner.
    const Node dot = Box(layer).Pin(anchor::kTopRight, Vector2(kDotSize), {-15, -18});
    dot.Background(kAccent, kRound).Border(kBackground, 1.5f).PassTouches();
    Branded(dot.As("menuNotificationIcon", gui.menuNotificationIcon), CIStyles::BUTTON_LIGHT);
    gui.puzzleIcon = BuildIcon(layer);
    // Built last, so that its scrim covers the dot and the badge as well.
    BuildPanel(layer, gui);
    return gui;
}

}  // namespace

PuzzleController& BuildPuzzles(GameObject& features, UIController& ui) {
    GameObject& object = features.CreateChild("PuzzleController");
    object.AddComponent<PuzzleService>();
    auto& controller = object.AddComponent<PuzzleController>();
    controller.puzzleGUI = BuildPuzzleGUI(ui);
    return controller;
}

}  // namespace quor
