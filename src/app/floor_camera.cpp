/*
 * Watches the scene's anchors after each engine update and switches the camera's source when the
 * first appears or the last goes.
 */
#include "app/floor_camera.h"

#include <utility>

#include "backends/camera/ffmpeg_camera.h"
#include "platform/ar/trackable.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {

void AimAtFloorWhenNeeded(Engine& engine, FfmpegCamera& camera, std::string floorSource) {
    engine.afterUpdate.Add([&engine, &camera, other = std::move(floorSource), atFloor = false]() mutable {
        const bool needed = !engine.scene().Shared<EnabledSet<Anchor>>().All().empty();
        // Acts on a change alone, and `other` keeps the source just left for the way back.
        if (std::exchange(atFloor, needed) != needed) camera.SetSource(std::exchange(other, camera.Source()));
    });
}

}  // namespace quor
