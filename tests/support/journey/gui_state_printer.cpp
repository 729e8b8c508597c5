/*
 * Writes a GUIState to a stream as the name of its enumerator. PrintTo asks NameOf for the name
 * and falls back to the number if there is none.
 */
#include "support/journey/gui_state_printer.h"

#include <ostream>

namespace quor {
namespace {

using enum GUIState;

const char* NameOf(GUIState state) {
    // Without a default case, a compiler can warn when an enumerator is added but not named here.
    switch (state) {
        case MAIN_MENU_GUI:
            return "MAIN_MENU_GUI";
        case LANGUAGE_GUI:
            return "LANGUAGE_GUI";
        case HELP_GUI:
            return "HELP_GUI";
        case TERMS_GUI:
            return "TERMS_GUI";
        case PRIVACY_GUI:
            return "PRIVACY_GUI";
        case IMPRINT_GUI:
            return "IMPRINT_GUI";
        case MARKER_SCANNER_GUI:
            return "MARKER_SCANNER_GUI";
        case LOCATION_SCANNER_GUI:
            return "LOCATION_SCANNER_GUI";
        case ARCHIVE_GUI:
            return "ARCHIVE_GUI";
        case MARKER_TRACKER_GUI:
            return "MARKER_TRACKER_GUI";
        case GROUNDPLANE_TRACKER_GUI:
            return "GROUNDPLANE_TRACKER_GUI";
        case ROAM_VIEW_GUI:
            return "ROAM_VIEW_GUI";
    }
    // Reached by a value that matches no case, such as a number cast to the type; PrintTo then
    // writes it like "GUIState(99)".
    return nullptr;
}

}  // namespace

void PrintTo(GUIState state, std::ostream* out) {
    if (const char* name = NameOf(state)) {
        *out << name;
    } else {
        *out << "GUIState(" << static_cast<int>(state) << ")";
    }
}

}  // namespace quor
