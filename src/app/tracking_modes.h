#pragma once

namespace quor {

class HelloARCore;

// Adds the two scanners and the two camera viewers to the root's scene, and hands them to the root,
// which must have its client handler. In both viewers content is made in the same unit: the width
// of the marker, or a metre of floor.
void BuildTrackingModes(HelloARCore& root);

}  // namespace quor
