// The road of an entry from its source to its viewer, and the panels on that road.
#include <optional>

#include "config/quor_client_handler.h"
#include "display/content_entry_display.h"
#include "display/roaming/roamview.h"
#include "model/content.h"
#include "platform/core/errors.h"
#include "scene/hello_ar_core.h"
#include "store/connectivity_utils.h"
#include "tracking/fusion_supported_devices.h"
#include "tracking/groundplane_tracker.h"
#include "tracking/marker_tracker.h"
#include "ui/language/localization_service.h"
#include "ui/screens/ui_controller.h"

namespace quor {
namespace {

// A translation key, not wording. ShowNotFound is therefore given either this key or a finished
// message from the pack's author.
constexpr const char* kNotFoundText = "CONTENT_ENTRY_NOT_FOUND_TEXT";

// Has no default branch, so a compiler can warn when an enumerator is added without a case. A
// value outside the three falls through to nullopt, which DisplayContent treats as a display
// error.
std::optional<GUIState> ViewerFor(ContentSelector source) {
    switch (source) {
        case ContentSelector::MARKER_SCANNER:
            return GUIState::MARKER_TRACKER_GUI;
        case ContentSelector::LOCATION_SCANNER:
            // Without ground-plane support the entry is still shown, in the same view that the
            // archive uses.
            return FusionSupportedDevices::IsGroundPlaneSupported() ? GUIState::GROUNDPLANE_TRACKER_GUI
                                                                    : GUIState::ROAM_VIEW_GUI;
        case ContentSelector::ARCHIVE:
            return GUIState::ROAM_VIEW_GUI;
    }
    return std::nullopt;
}

// The author's own words for why no asset fits this device, when there are any.
std::string MismatchText(const AssetPackPtr& pack) {
    if (!pack) return kNotFoundText;
    const std::string message = pack->GetAssetMatchErrorMessage(
        LocalizationUtility::GetLanguageToken(LocalizationService::Instance().CurrentLanguage()));
    return message.empty() ? kNotFoundText : message;
}

}  // namespace

// Both refusals return before currentContentEntry is touched, so a failed choice leaves the entry
// on display as the current one. The caller's callback then runs when the popup closes, whereas an
// unknown source runs it at once.
void HelloARCore::DisplayContent(LoadedContentEntryPtr contentEntry, ContentSelector contentSelectorType,
                                 Action onDisplayError) {
    // Calling an empty std::function throws, and the callback is called directly further down.
    if (!onDisplayError) onDisplayError = [] {};
    if (!contentEntry) return ShowNotFound(kNotFoundText, onDisplayError);
    if (!contentEntry->asset) return ShowNotFound(MismatchText(contentEntry->assetPack), onDisplayError);

    // Stored before the switch, because SwitchGUI is told only the state and the Activate methods
    // pass no entry on: the viewer has to find it here. The parameter is moved from and must not
    // be read below this line.
    currentContentEntry = std::move(contentEntry);
    const std::optional<GUIState> viewer = ViewerFor(contentSelectorType);
    if (!viewer) return onDisplayError();
    // Has to be read before SwitchGUI; afterwards the current state would match the viewer in
    // either case.
    const bool alreadyThere = uiController->CurrentState() == *viewer;
    uiController->SwitchGUI(*viewer);
    if (alreadyThere) CatchUp(*viewer);
}

// A viewer that is current is not entered again, but its display may be empty or show another entry.
void HelloARCore::CatchUp(GUIState viewer) {
    // Choosing the entry that is already displayed changes nothing. If the marker tracker is
    // current and shows A, choosing A again leaves it running, while choosing B calls Display.
    const ContentEntry& entry = Require(currentContentEntry->contentEntry);
    if (viewer == GUIState::MARKER_TRACKER_GUI && !markerTracker->contentEntryDisplay->IsDisplaying(entry))
        markerTracker->Display();
    if (viewer == GUIState::GROUNDPLANE_TRACKER_GUI &&
        !groundplaneTracker->contentEntryDisplay->IsDisplaying(entry))
        groundplaneTracker->StartDisplaying();
    if (viewer == GUIState::ROAM_VIEW_GUI && !roamview->contentEntryDisplay->IsDisplaying(entry))
        roamview->StartDisplaying();
}

// Compares addresses, so it finds the owner of this very display object, whatever entry it holds.
// A display that belongs to none of the three viewers gives nullopt, and a loading failure then
// steps back from nowhere.
std::optional<GUIState> HelloARCore::ViewerOf(const ContentEntryDisplay& display) const {
    if (&display == &*markerTracker->contentEntryDisplay) return GUIState::MARKER_TRACKER_GUI;
    if (&display == &*groundplaneTracker->contentEntryDisplay) return GUIState::GROUNDPLANE_TRACKER_GUI;
    if (&display == &*roamview->contentEntryDisplay) return GUIState::ROAM_VIEW_GUI;
    return std::nullopt;
}

// The viewer is worked out now and captured by value, so the stored action does not depend on the
// display still existing when the popup closes.
void HelloARCore::ShowLoadingFailure(const ContentEntryDisplay& display) {
    // Decided when it is closed: a load that fails at once does so before its viewer is current.
    const Action leave = [this, viewer = ViewerOf(display)] {
        // When the user has gone to another screen in the meantime, stepping back would take them
        // out of the wrong one.
        if (viewer && uiController->CurrentState() == *viewer) uiController->StepBack();
    };
    // The same action is passed twice, for the button and for the other way of closing, so both
    // leave the viewer.
    uiController->popupPanel->Show("ERROR_LOADING_DATA_HEADLINE", "ERROR_LOADING_DATA_TEXT", leave, "CLOSE",
                                   leave);
}

void HelloARCore::ShowNotFound(const std::string& text, const Action& onClosed) {
    uiController->popupPanel->Show("CONTENT_ENTRY_NOT_FOUND_HEADLINE", text, onClosed, "OK", onClosed);
}

void HelloARCore::ShowLoadingError() {
    // Translated here, unlike the popup texts above that are passed as keys, because a suffix is
    // joined to the finished sentence.
    const std::string text = LocalizationService::Instance().GetTranslatedText("ERROR_LOADING_DATA_TEXT");
    uiController->ShowNote("ERROR_LOADING_DATA_HEADLINE", text + " (Android).");
}

void HelloARCore::ConnectionCheck(std::uint32_t dataSize, Action onNoInternet, Action onConfirmed,
                                  Action onDeclined) {
    // The popup offers a way out only where it has an action.
    if (!onNoInternet) onNoInternet = [] {};
    if (!onDeclined) onDeclined = [] {};
    ConnectivityUtils::ConnectionCheck(*uiController->popupPanel, quorClientHandler->maxMobileDataSize,
                                       dataSize, std::move(onNoInternet), std::move(onConfirmed),
                                       std::move(onDeclined));
}

BusyHold HelloARCore::ShowBusyPanel(const std::string& info) {
    BusyHold busy = uiController->busyPanel->Hold(BlendMode::BLEND);
    // The text is set through the hold itself, which then passes to the caller.
    busy.SetInfo(info);
    return busy;
}

}  // namespace quor
