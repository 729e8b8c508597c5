/*
 * Times single frames drawn into an offscreen OpenGL context. Each benchmark fills the scene or
 * canvas of a Stage of its own, draws ahead of the loop so that first-time work is not counted,
 * and then reports the seconds from SecondsOfFrame as manual time. What happens between two frames
 * therefore stays out of the result.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "backends/gl/gl_graphics.h"
#include "backends/gl/offscreen_context.h"
#include "bench/stopwatch.h"
#include "platform/engine/camera.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture.h"
#include "support/screen/sphere.h"

namespace quor::bench {
namespace {

// Draws every frame, also one that looks as the last, since drawing is what is measured.
struct Stage {
    Stage() {
        camera.transform().SetPosition({0, 0, -1.8f});
        graphics.drawsEveryFrame = true;
    }

    double SecondsOfFrame(DrawLists canvases = {}) {
        return SecondsOf([&] {
            graphics.DrawFrame(engine.scene(), canvases);
            // OpenGL may return before the drawing is done; without this wait the time would cover
            // little more than handing over the commands.
            glFinish();
        });
    }

    Device device;
    Engine engine{device};
    // Needs the device's screen, and the camera below needs the engine's scene, so the order of
    // these members matters.
    GlGraphics graphics{std::make_shared<OffscreenContext>(), device.screen};
    Camera& camera = engine.scene().CreateObject("camera").AddComponent<Camera>();
};

// A textured sphere as wide as the screen; 159 rings are 101,124 triangles.
void DrawLitModel(benchmark::State& state) {
    Stage stage;
    const auto material = std::make_shared<Material>();
    material->SetMainTexture(std::make_shared<Texture>(1024, 1024));
    AddMesh(stage.engine.scene().CreateObject("model"), test::Sphere(state.range(0)), material);
    const auto secondsUnder = [&](std::string_view shader) {
        // One material changes its shader between frames, so mesh, texture and camera are the same
        // on both sides of the ratio.
        material->shader = Shader::Find(shader);
        return stage.SecondsOfFrame();
    };
    // The first frames compile the shaders.
    secondsUnder(kLitShader);
    secondsUnder("Unlit/Color");

    double lit = 0, flat = 0;
    for (auto _ : state) {
        const double seconds = secondsUnder(kLitShader);
        // Only the lit frame counts as the benchmark's time. The flat one is drawn in the same
        // round for the ratio alone, so that a busy machine affects both.
        state.SetIterationTime(seconds);
        lit += seconds;
        flat += secondsUnder("Unlit/Color");
    }
    state.counters["times_flat"] = lit / flat;
}
BENCHMARK(DrawLitModel)->Arg(16)->Arg(159)->UseManualTime()->Unit(benchmark::kMillisecond);

// A small model before a camera picture that is new in every frame.
void DrawOverCameraPicture(benchmark::State& state) {
    Stage stage;
    stage.camera.transform().SetPosition({0, 0, -3});
    stage.camera.background = std::make_shared<Texture>(1280, 720);
    stage.camera.background->mipmaps = false;
    AddMesh(stage.engine.scene().CreateObject("model"), test::Sphere(32), std::make_shared<Material>());
    stage.SecondsOfFrame();
    for (auto _ : state) {
        // Marking is outside the measured time, but the upload it causes falls within the next
        // frame drawn, and so is measured.
        stage.camera.background->MarkChanged();
        state.SetIterationTime(stage.SecondsOfFrame());
    }
}
BENCHMARK(DrawOverCameraPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

// A page of ten cards, each with a shadow and 40 glyphs.
void DrawWidgetsOnly(benchmark::State& state) {
    Stage stage;
    const auto glyphs = std::make_shared<Texture>(512, 512, Color::White().WithAlpha(0.5f));
    glyphs->mipmaps = false;
    DrawList page;
    page.Add({{{}, stage.device.screen.Size()}}, Matrix4(1), {});
    // With the background, the page has 1 + 10 * (2 + 40) = 421 elements. The cards are 95 apart
    // and 80 high, which leaves gaps of 15, and the last one ends at 865 + 80 = 945. A row of
    // glyphs is 40 * 12 = 480 wide, within the card's 500.
    for (int row = 0; row < 10; ++row) {
        const Rect card{{20, 10 + 95 * row}, {500, 80}};
        page.Add({.rect = card, .color = {0, 0, 0, 0.2f}, .radius = 12, .softness = 8}, Matrix4(1), {});
        page.Add({.rect = card, .radius = 12}, Matrix4(1), {});
        for (int glyph = 0; glyph < 40; ++glyph)
            page.Add({{card.position + Vector2(12 * glyph, 30), {12, 20}}}, Matrix4(1), {glyphs});
    }
    const DrawList* canvases[] = {&page};
    stage.SecondsOfFrame(canvases);
    // The same finished list is drawn each time, so building it is not part of the figure.
    for (auto _ : state) state.SetIterationTime(stage.SecondsOfFrame(canvases));
}
BENCHMARK(DrawWidgetsOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench
