/*
 * Sets up a scene of known scale, so that tests can name the pixel where a thing must show. The
 * constructor places the camera, Paint makes a material, and Put stands an object with it in the
 * scene.
 */
#pragma once

#include "platform/engine/camera.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture.h"
#include "support/screen/screen_test.h"

namespace quor::test {

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A camera that looks at the origin; there, one unit is 100 pixels of a screen of 200 x 200.
class WorldTest : public ScreenTest {
protected:
    WorldTest() {
        device.screen = {200, 200};
        // Half the angle has a tangent of 0.2, which at a distance of 5 is 1 unit. The screen's
        // 200 pixels thus span 2 units.
        camera.fieldOfView = 2 * glm::degrees(std::atan(0.2f));
        camera.transform().SetPosition({0, 0, -5});
    }

    static std::shared_ptr<Material> Paint(std::string_view shader, Color color = Color::White()) {
        auto material = std::make_shared<Material>(*Shader::Find(shader));
        material->SetMainColor(color);
        return material;
    }

    // Red and green on top, blue and transparent white below.
    static std::shared_ptr<Texture> Quarters() {
        auto texture = std::make_shared<Texture>(2, 2, Color::White().WithAlpha(0));
        texture->SetPixel(0, 1, kRed);
        texture->SetPixel(1, 1, kGreen);
        // Row 0 is the bottom one. Pixel (1, 0) is never set and keeps the transparent white of
        // the fill.
        texture->SetPixel(0, 0, kBlue);
        texture->smooth = false;
        return texture;
    }

    GameObject& Put(std::shared_ptr<Material> material, Vector3 position = {},
                    std::shared_ptr<Mesh> mesh = Mesh::Quad()) {
        GameObject& object = scene().CreateObject("thing");
        object.transform().SetPosition(position);
        AddMesh(object, std::move(mesh), std::move(material));
        return object;
    }

    Camera& camera = scene().CreateObject("camera").AddComponent<Camera>();
};

}  // namespace quor::test
