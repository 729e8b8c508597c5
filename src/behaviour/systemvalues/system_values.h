#pragma once

namespace quor::behaviour {

// The modules that tell about the app, the device and the time.
void RegisterSystemValues();

}  // namespace quor::behaviour
