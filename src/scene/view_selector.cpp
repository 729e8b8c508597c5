/*
 * Writes the viewer chosen for a content source to the preferences, under one key per source.
 */
#include "scene/view_selector.h"

#include <array>

#include "platform/engine/engine.h"

namespace quor::ViewSelector {

void Save(ContentSelector contentSource, ContentViewer viewer) {
    constexpr std::array kKeys{"MARKER_SCANNER", "LOCATION_SCANNER", "ARCHIVE"};
    // The enumerators start at 1, so ARCHIVE, which is 3, takes index 2. A value outside them
    // makes at() throw.
    Engine::Current().preferences.SetInt(kKeys.at(std::size_t(contentSource) - 1), int(viewer));
}

ContentViewer GetSelected(ContentSelector) {
    return ContentViewer::NONE;
}

}  // namespace quor::ViewSelector
