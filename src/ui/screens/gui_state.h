#pragma once

namespace quor {

// Names the one screen that is shown.
enum class GUIState {
    MAIN_MENU_GUI,
    LANGUAGE_GUI,
    HELP_GUI,
    TERMS_GUI,
    PRIVACY_GUI,
    IMPRINT_GUI,
    MARKER_SCANNER_GUI,
    LOCATION_SCANNER_GUI,
    ARCHIVE_GUI,
    MARKER_TRACKER_GUI,
    GROUNDPLANE_TRACKER_GUI,
    ROAM_VIEW_GUI,
};

// Content is chosen here.
constexpr bool IsContentSource(GUIState state) {
    return state >= GUIState::MARKER_SCANNER_GUI && state <= GUIState::ARCHIVE_GUI;
}

// A mode of the scene root runs behind this screen: it is a content source or a viewer.
constexpr bool HasMode(GUIState state) {
    return state >= GUIState::MARKER_SCANNER_GUI && state <= GUIState::ROAM_VIEW_GUI;
}

}  // namespace quor
