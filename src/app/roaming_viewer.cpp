/*
 * Builds the parts for viewing content on screen without the device's camera picture: a Roamview
 * with its content display, an orbit camera and a turntable under the content. The display comes
 * first because the turntable hangs below it and shares its spawn parent. Camera and turntable are
 * handed out switched off, and the caller gets references to objects that belong to the scene.
 */
#include "app/roaming_viewer.h"

#include "app/backdrop.h"
#include "app/content_display.h"
#include "display/content_entry_display.h"
#include "display/roaming/roamview.h"
#include "display/roaming/roamview_cam_controller.h"
#include "display/roaming/turntable.h"
#include "platform/engine/camera.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "ui/panels/theme.h"

namespace quor {
namespace {

RoamviewCamController& BuildOrbitCamera(Scene& scene) {
    GameObject& pivot = scene.CreateObject("RoamviewCamera");
    // Switched off before the controller and the camera are added, so that neither is ever active
    // while half built.
    pivot.SetActive(false);
    auto& controller = pivot.AddComponent<RoamviewCamController>();
    controller.verticalRotator = pivot.CreateChild("verticalRotator");
    controller.verticalRotator->transform().SetLocalEulerAngles({20, 0, 0});

    auto& camera = controller.verticalRotator->CreateChild("orbitCamera").AddComponent<Camera>();
    // The camera stands 3 units from the rotator along its z axis. Turning the rotator or the
    // pivot thus swings it around the pivot at a constant distance.
    camera.transform().SetLocalPosition({0, 0, -3});
    camera.fieldOfView = 45;
    camera.background = MakeBackdrop(theme::kBackground);
    return controller;
}

// One unit across, facing up.
std::shared_ptr<Mesh> Disc() {
    constexpr std::uint32_t kCorners = 64;
    auto disc = std::make_shared<Mesh>("Disc");
    auto& indices = disc->subMeshes.emplace_back();
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
        disc->positions.push_back(AngleAxis(360.0f * float(corner) / kCorners, kUp) * kForward * 0.5f);
        // A fan around corner 0, with no vertex in the middle: corner 2 adds triangle 0, 1, 2 and
        // corner 63 adds 0, 62, 63, which makes 62 triangles for 64 corners. The order of the
        // indices decides which side is the front.
        if (corner >= 2) indices.insert(indices.end(), {0, corner - 1, corner});
    }
    return disc;
}

Turntable& BuildTurntable(ContentEntryDisplay& display) {
    GameObject& object = display.gameObject().CreateChild("Turntable");
    object.SetActive(false);
    const auto material = std::make_shared<Material>(Shader::Lit(), "Turntable");
    material->SetMainColor(theme::kSurfaceHigh);
    AddMesh(object, Disc(), material);
    auto& turntable = object.AddComponent<Turntable>();
    // The turntable works on the same parent under which the display spawns its assets, so that
    // parent must be set before this call.
    turntable.spawnedAssetViews = display.assetBundleSpawnParent;
    return turntable;
}

}  // namespace

RoamingViewer BuildRoamingViewer(Scene& scene) {
    auto& roamview = scene.CreateObject("Roamview").AddComponent<Roamview>();
    roamview.contentEntryDisplay = BuildContentDisplay(roamview.gameObject(), MediaPlacement::OnScreen);
    // BuildTurntable dereferences the display, so the line above has to run first.
    return {roamview, BuildOrbitCamera(scene), BuildTurntable(*roamview.contentEntryDisplay)};
}

}  // namespace quor
