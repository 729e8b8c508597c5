#pragma once

namespace quor {

// Where an entry was chosen.
enum class ContentSelector { MARKER_SCANNER = 1, LOCATION_SCANNER, ARCHIVE };
// How an entry is shown.
enum class ContentViewer { NONE, MARKER_TRACKER, GROUNDPLANE_TRACKER, ROAMVIEW };

// The viewer that the user prefers for each content source.
namespace ViewSelector {

void Save(ContentSelector contentSource, ContentViewer viewer);
// Always NONE: the choice is recorded, but the source alone decides on the viewer.
ContentViewer GetSelected(ContentSelector contentSource);

}  // namespace ViewSelector

}  // namespace quor
