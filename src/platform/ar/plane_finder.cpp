/*
 * Casts a ray from a screen point through the main camera onto the plane y = 0. LateUpdate does so
 * for the middle of the screen, moves the indicator there and raises the event, while
 * PerformHitTest does so on request and places the anchor. Both rely on HitTest, which gives
 * nothing while the session does not follow the ground.
 */
#include "platform/ar/plane_finder.h"

#include <cmath>

#include "platform/ar/ar_session.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

constexpr float kMaxDistance = 12;  // metres

// A flat band around the origin, facing up.
void AddRing(Mesh& mesh, std::size_t subMesh, float inner, float outer) {
    constexpr std::uint32_t kSegments = 64;
    // The extra step repeats the first direction at 360 degrees, which closes the ring without
    // wrapping indices. Each step adds an inner and an outer vertex: in an empty mesh the first
    // quad joins 0 and 1 to 2 and 3.
    for (std::uint32_t i = 0; i <= kSegments; ++i) {
        const Vector3 outwards = AngleAxis(360.f * float(i) / kSegments, kUp) * kForward;
        const auto n = std::uint32_t(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {outwards * inner, outwards * outer});
        auto& triangles = mesh.subMeshes[subMesh];
        if (i < kSegments) triangles.insert(triangles.end(), {n, n + 1, n + 3, n, n + 3, n + 2});
    }
}

// White with dark edges, so that it shows on any floor.
void BuildIndicator(GameObject& object) {
    const auto mesh = std::make_shared<Mesh>("Plane Indicator");
    mesh->subMeshes.resize(2);
    AddRing(*mesh, 0, 0, 0.025f);
    AddRing(*mesh, 1, 0.025f, 0.033f);
    AddRing(*mesh, 1, 0.172f, 0.18f);
    AddRing(*mesh, 0, 0.18f, 0.21f);
    AddRing(*mesh, 1, 0.21f, 0.218f);
    const auto plain = [](Color color) {
        auto material = std::make_shared<Material>(*Shader::Find("Unlit/Color"));
        material->SetMainColor(color);
        return material;
    };
    // The second material belongs to submesh 1, the dark edges, so the order matters.
    AddMesh(object, mesh, plain(Color::White())).sharedMaterials.push_back(plain({0.15f, 0.17f, 0.22f, 1}));
    object.hidden = true;
}

}  // namespace

bool PlaneFinder::PerformHitTest(Vector2 screenPoint) {
    // HitTest does not look at whether the finder is enabled, so that is checked here.
    const auto hit = IsActiveAndEnabled() ? HitTest(screenPoint) : std::nullopt;
    if (!hit) return false;
    anchor->transform().SetPosition(hit->position);
    anchor->transform().SetRotation(hit->rotation);
    anchor->placed = true;
    return true;
}

void PlaneFinder::OnAdded() {
    planeIndicator = gameObject().CreateChild("Plane Indicator");
    BuildIndicator(*planeIndicator);
}

void PlaneFinder::OnDisable() {
    if (planeIndicator) planeIndicator->hidden = true;
}

void PlaneFinder::LateUpdate() {
    const auto hit = HitTest(Engine::Current().device.screen.Size() / 2.f);
    planeIndicator->hidden = !hit;
    if (!hit) return;
    planeIndicator->transform().SetPosition(hit->position);
    onAutomaticHitTest(*hit);
}

std::optional<HitTestResult> PlaneFinder::HitTest(Vector2 screenPoint) const {
    const Camera* camera = Camera::Main(scene());
    if (!camera || !ArSession::Of(scene()).FollowsGround()) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // Solves origin.y + distance * direction.y = 0: from a height of 1.5 with direction.y = -0.5
    // the distance is 3.
    const float distance = -ray.origin.y / ray.direction.y;
    // Written as a negation so that NaN, from a level ray starting on the ground, is refused too.
    // Other level rays give an infinity and fail as well.
    if (!(distance > 0 && distance < kMaxDistance)) return std::nullopt;
    // The camera's right stays level even when it looks straight down.
    const Vector3 away = glm::cross(camera->transform().Right(), kUp);
    return HitTestResult{ray.GetPoint(distance), LookRotation(away)};
}

}  // namespace quor
