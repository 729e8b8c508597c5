/*
 * Builds live objects from a description tree, parents before children, and passes trees to and
 * from JSON. The nodes make their own components through ConstructGameObject, while the recursion
 * and the picture budget shared by a tree are kept here. Text gets special care: it is first tried
 * on the object itself and is moved into a scroll view if it turns out too tall.
 */
#include "ui/described/ui_instantiator.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/fitters.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/scroll_view.h"
#include "ui/described/converter.h"
#include "util/file_persistence_handler.h"

namespace quor::described {
namespace {

// A rectangle given in percent is off by a rounding error, which must not make its text scroll.
constexpr float kRounding = 0.01f;

Text& Configure(Text& component, const OptionalText& text, const TextProperties& properties) {
    // The converted style is a whole TextStyle, so the size is filled in after the conversion.
    TextStyle style = Converter::ConvertFontStyle(properties.fontStyle);
    style.size = properties.fontSize;
    component.SetText(text.value_or(""));
    component.SetStyle(style);
    component.color = Converter::ConvertColor(properties.fontColor);
    component.alignment = Converter::ConvertTextAlignment(properties.alignment);
    return component;
}

GameObject& PinnedChild(GameObject& parent, const char* name, Vector2 point, Vector2 size) {
    GameObject& child = CreateRectChild(parent, name);
    RectTransform::Of(child).Pin(point, size);
    return child;
}

}  // namespace

GameObject* UIInstantiator::InstantiateUIRecursively(const Tree& description, RectTransform* parent,
                                                     const UIInstantiationContext& context) const {
    if (!description) return nullptr;
    // The topmost call lands here when the caller gave no budget. It starts over with a copy of
    // the context that has one, and the children receive that same copy, so one budget covers the
    // whole tree.
    if (!context.pictures) {
        UIInstantiationContext budgeted = context;
        budgeted.pictures = std::make_shared<PictureBudget>();
        return InstantiateUIRecursively(description, parent, budgeted);
    }
    GameObject& object = Engine::Current().scene().CreateObject("New Game Object");
    // The node is constructed before its children because they are laid out against its rectangle.
    description->ConstructGameObject(object, parent, context);
    for (const Tree& child : description->children) {
        // A null child returns at once and leaves its siblings unaffected.
        InstantiateUIRecursively(child, &RectTransform::Of(object), context);
    }
    return &object;
}

UIInstantiator::Tree UIInstantiator::DeserializeUIInstanceDescriptionFromFile(const std::string& path) const {
    Tree tree;
    // The tree starts out null, and InstantiateUIRecursively takes null as nothing to build.
    FilePersistenceHandler<Tree>(path).TryLoad(tree);
    return tree;
}

UIInstantiator::Tree UIInstantiator::DeserializeUIInstanceDescription(std::string_view json) const {
    return FromJson<Tree>(json);
}

void UIInstantiator::SerializeUIInstanceDescription(const Tree& tree, const std::string& path) const {
    FilePersistenceHandler<Tree>(path).TryPersist(tree);
}

// The object must already have its final size, since the text is measured against it. Use the
// returned component: it may sit on a nested object and not on `object`.
Text& UIInstantiator::AddAndConfigureTextComponent(GameObject& object, const OptionalText& text,
                                                   const TextProperties& properties) {
    Text& plain = Configure(object.AddComponent<Text>(), text, properties);
    RectTransform& rect = plain.rectTransform();
    // In a rectangle 40 high, a text of 40.005 stays here and one of 40.5 goes into a scroll view.
    // Empty text stays whatever the height.
    if (plain.GetText().empty() || plain.PreferredHeight() <= rect.Size().y + kRounding) return plain;
    plain.SetEnabled(false);
    plain.Destroy();
    return Configure(AddScrollView(rect), text, properties);
}

// Nests viewPort, content and textComponent below the rectangle, all starting at its size. The
// viewport masks, and the content's fitter works on the vertical axis, so the text scrolls up and
// down while its width is held. The returned text is still blank; the caller configures it.
Text& UIInstantiator::AddScrollView(RectTransform& rect) {
    const Vector2 size = rect.Size();
    auto& scroll = rect.gameObject().AddComponent<ScrollView>();

    GameObject& viewport = PinnedChild(rect.gameObject(), "viewPort", anchor::kCenter, size);
    viewport.AddComponent<Image>();
    viewport.AddComponent<Mask>(false);

    GameObject& content = PinnedChild(viewport, "content", anchor::kTop, size);
    content.AddComponent<ContentSizeFitter>(kVertical);
    content.AddComponent<LayoutGroup>(
        LayoutSettings{LayoutDirection::Column, ChildSize::Expand, ChildSize::Expand});
    scroll.SetContent(RectTransform::Of(content));

    GameObject& label = PinnedChild(content, "textComponent", anchor::kTop, size);
    auto& element = label.AddComponent<LayoutElement>();
    element.Set(kHorizontal, {.min = size.x});
    element.Set(kVertical, {.flexible = 1});
    return label.AddComponent<Text>();
}

}  // namespace quor::described
