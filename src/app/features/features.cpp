/*
 * Assembles the optional features under one FeatureService object and wires them to screens that
 * must already be built. The legal notes, the unlock and the social links each get a child object
 * whose controller is filled with parts of the UI, or with functions that build widgets later.
 * Nothing starts here: BuildFeatures subscribes to the client handler's initialisation, and that
 * callback runs the Init calls.
 */
#include "app/features/features.h"

#include "app/screens/screens.h"
#include "config/quor_client_handler.h"
#include "display/roaming/turntable.h"
#include "features/cheat_controller.h"
#include "features/legal/legal_controller.h"
#include "features/news/news_controller.h"
#include "features/puzzles/puzzle_controller.h"
#include "features/social_media_buttons.h"
#include "platform/core/log.h"
#include "platform/engine/scene.h"
#include "scene/hello_ar_core.h"
#include "ui/screens/information_screens.h"
#include "ui/screens/main_menu_gui.h"
#include "ui/screens/side_menu_panel.h"
#include "ui/screens/ui_controller.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// Reads three screens of `ui`, so its imprint, terms and privacy fields must be set before this
// runs.
LegalController& BuildLegalNotes(GameObject& features, const UIController& ui) {
    auto& legal = features.CreateChild("LegalController").AddComponent<LegalController>();
    legal.imprint = ui.imprintGUI->legalText;
    legal.termsOfService = ui.termsGUI->legalText;
    legal.privacyPolicy = ui.privacyGUI->legalText;
    return legal;
}

// On the logo and the app's name in the main menu.
CheatController& BuildUnlock(GameObject& features, MainMenuGUI& mainMenu, const Options& options) {
    auto& unlock = features.CreateChild("CheatController").AddComponent<CheatController>();
    // Unseen, so that no press gives them away, and large enough for a finger.
    const auto area = [&](const char* over) { return Box(Require(mainMenu.gameObject().Find(over))); };
    // Find goes by path, so renaming either object in the main menu needs the same change here.
    // The title's area is twice as wide as the logo's and starts at the title's left edge.
    area("AppBar/Logo").Pin(anchor::kCenter, Vector2(kTouchTarget)).As("button1", unlock.button1);
    area("AppBar/Title").Pin(anchor::kLeft, {2 * kTouchTarget, kTouchTarget}).As("button2", unlock.button2);
    unlock.count1 = options.unlockLogoTaps;
    unlock.count2 = options.unlockTitleTaps;
    return unlock;
}

SocialMediaButtonsGUI& BuildLinkRow(GameObject& list, const SocialLinks& links) {
    const Node row = Row(list, kSpaceS).Named("SocialMediaButtons").Padding({kSpaceXS, 0});
    auto& gui = row->AddComponent<SocialMediaButtonsGUI>();
    const auto add = [&](const char* name, const char* icon, const std::string& url) {
        // A link without a URL gets no button: with a website and videos but no community, the row
        // holds two buttons, in that order.
        if (!url.empty())
            gui.buttons.push_back({IconButton(row, icon, kTextMuted).Named(name).Get<Button>(), url});
    };
    add("websiteButton", "public", links.website);
    add("communityButton", "forum", links.community);
    add("videosButton", "smart_display", links.videos);
    return gui;
}

// Adds nothing to the side menu yet. The controller gets the menu's content as the parent, and two
// functions that make the line and the row of buttons.
SocialMediaButtonsController& BuildSocialLinks(GameObject& features, SideMenuPanel& menu,
                                               const SocialLinks& links) {
    auto& social =
        features.CreateChild("SocialMediaButtonsController").AddComponent<SocialMediaButtonsController>();
    social.sideMenuPanelContent = menu.sideMenuPanelContent;
    social.spacerToCopy = BuildSideMenuLine;
    // Captures the links by value, because the function stays in the controller after this call
    // has returned, when the caller's options may be gone.
    social.socialMediaButtonsGUIPrefab = [links](GameObject& list) -> auto& {
        return BuildLinkRow(list, links);
    };
    return social;
}

}  // namespace

FeatureService& BuildFeatures(HelloARCore& root, UIController& ui, Turntable& turntable,
                              const Options& options) {
    GameObject& object = root.scene().CreateObject("FeatureService");
    auto& features = object.AddComponent<FeatureService>();
    features.puzzleController = BuildPuzzles(object, ui);
    features.turntable = turntable;
    features.legalController = BuildLegalNotes(object, ui);
    features.newsController = BuildNews(object, *ui.mainMenuGUI);
    features.cheatController = BuildUnlock(object, *ui.mainMenuGUI, options);
    // Without links the field stays unset, which is why the callback below tests it before calling
    // Init.
    if (options.social.Any())
        features.socialMediaButtonsController = BuildSocialLinks(object, *ui.sideMenuPanel, options.social);

    // They are optional: the scene starts up even when one of them fails.
    root.quorClientHandler->SubscribeInitialized([root = Handle(root), features = Handle(features)] {
        LogErrorsOf([&] {
            // The service goes first. If its Init throws, the social media Init in the same block
            // is skipped.
            features->Init(*root);
            if (features->socialMediaButtonsController) features->socialMediaButtonsController->Init();
        });
    });
    return features;
}

}  // namespace quor
