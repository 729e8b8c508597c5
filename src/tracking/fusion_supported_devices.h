#pragma once

namespace quor::FusionSupportedDevices {

// True for the device models that are known to find the ground, and for any device that tracks with
// more than its camera. Warns otherwise.
bool IsGroundPlaneSupported();

}  // namespace quor::FusionSupportedDevices
