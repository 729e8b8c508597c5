#include "playground.h"

#include "platform/core/log.h"
#include "platform/device/url_opener.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"

namespace quor::test {
namespace {

class Reporter final : public Component, public PointerClickHandler {
    void OnPointerClick(const PointerEventData&) override { LogInfo("Tapped {}", gameObject().name); }
    void OnApplicationPause(bool paused) override { LogInfo("Paused: {}", paused); }
    void Update() override {
        if (Engine::Current().input.BackPressed()) Engine::Current().Quit();
    }
};

GameObject& AddBox(GameObject& parent, std::string name, float fromTop, float height, Color color,
                   float radius = 0) {
    GameObject& box = CreateRectChild(parent, std::move(name));
    RectTransform::Of(box).Pin({0.5f, 1}, {300, height}, {0, -fromTop});
    box.AddComponent<Image>(color, radius);
    return box;
}

Text& AddLabel(GameObject& parent, std::string text) {
    auto& label = CreateRectChild(parent, "label").AddComponent<Text>(std::move(text), TextStyle{.size = 20});
    label.alignment = {0.5f, 0.5f};
    return label;
}

void AddList(GameObject& canvas) {
    GameObject& list = AddBox(canvas, "list", 170, 200, Color::White(), 30);
    list.AddComponent<Mask>();
    GameObject& content = CreateRectChild(list, "content");
    RectTransform::Of(content).Pin({0.5f, 1}, {300, 600});
    for (int row = 0; row < 10; ++row)
        AddLabel(AddBox(content, "row", 60 * row, 58, {1, 0, 0, 1}), fmt::format("Row {}", row));
    list.AddComponent<ScrollView>().SetContent(RectTransform::Of(content));
}

void Build(Scene& scene) {
    scene.CreateObject("events").AddComponent<EventSystem>();
    scene.CreateObject("camera").AddComponent<Camera>().transform().SetPosition({0, 2, -5.196f});
    GameObject& cube = scene.CreateObject("cube");
    AddMesh(cube, Mesh::Cube(), std::make_shared<Material>());
    cube.AddComponent<BoxCollider>();
    cube.AddComponent<Reporter>();

    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasGroup>();
    GameObject& button = AddBox(canvas, "linkButton", 20, 60, Color::White(), 12);
    AddLabel(button, "Open <b>link</b>");
    button.AddComponent<Button>().onClick.Add(
        [] { Engine::Current().device.Get<UrlOpener>().Open("a \"link\""); });
    GameObject& field = AddBox(canvas, "field", 100, 50, Color::White());
    field.AddComponent<InputField>().SetParts(AddLabel(field, ""));
    AddList(canvas);
}

}  // namespace

void AddPlayground(Engine& engine, const Options&) {
    engine.AddScene(kIntroScene, Build);
}

}  // namespace quor::test
