#pragma once

#include <string>

namespace quor {

class Engine;
class FfmpegCamera;

// Nobody can aim a recorded camera at the floor, so this does it: while the scene has an anchor on the
// ground, the camera shows `floorSource`, and afterwards its own source again. It must outlive the engine.
void AimAtFloorWhenNeeded(Engine& engine, FfmpegCamera& camera, std::string floorSource);

}  // namespace quor
