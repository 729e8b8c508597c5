#include "ui/panels/kit/node.h"

#include "platform/widgets/button.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"

namespace quor::kit {
namespace {

template <class Change>
Node ChangeRule(Node node, LayoutAxis axis, const Change& change) {
    LayoutElement& element = node->GetOrAddComponent<LayoutElement>();
    SizeRule rule = element.Along(axis);
    change(rule);
    element.Set(axis, rule);
    return node;
}

template <class Change>
Node ChangeSettings(Node node, const Change& change) {
    LayoutGroup& group = Require(node->GetComponent<LayoutGroup>());
    LayoutSettings settings = group.Settings();
    change(settings);
    group.SetSettings(settings);
    return node;
}

const LayoutGroup* GroupAround(Node node) {
    return node->Parent() ? node->Parent()->GetComponent<LayoutGroup>() : nullptr;
}

RectTransform& Anchored(Node node) {
    if (GroupAround(node)) node->GetOrAddComponent<LayoutElement>().SetIgnoreLayout(true);
    return RectTransform::Of(node);
}

Image& ImageOf(Node node) {
    Image* image = node->GetComponent<Image>();
    return image ? *image : node->AddComponent<Image>(Color::Clear());
}

}  // namespace

Node Node::As(std::string name, Handle<GameObject>& field) const {
    field = target;
    return Named(std::move(name));
}

Node Node::Named(std::string name) const {
    target->name = std::move(name);
    return *this;
}

Node Node::Hidden() const {
    target->SetActive(false);
    return *this;
}

Node Node::Width(float width) const {
    return ChangeRule(*this, kHorizontal, [=](SizeRule& rule) { rule = {width, width, width}; });
}

Node Node::Height(float height) const {
    return ChangeRule(*this, kVertical, [=](SizeRule& rule) { rule = {height, height, height}; });
}

Node Node::MinHeight(float height) const {
    return ChangeRule(*this, kVertical, [=](SizeRule& rule) { rule.min = height; });
}

Node Node::MaxWidth(float width) const {
    return ChangeRule(*this, kHorizontal, [=](SizeRule& rule) { rule.max = width; });
}

Node Node::Grow(float share) const {
    const LayoutGroup* group = GroupAround(*this);
    const bool inRow = group && group->Settings().direction == LayoutDirection::Row;
    return ChangeRule(*this, inRow ? kHorizontal : kVertical, [=](SizeRule& rule) {
        rule.preferred = 0;
        rule.flexible = share;
    });
}

Node Node::Fill(Insets insets) const {
    Anchored(*this).Fill(insets);
    return *this;
}

Node Node::Pin(Vector2 point, Vector2 size, Vector2 offset) const {
    Anchored(*this).Pin(point, size, offset);
    return *this;
}

Node Node::Padding(Insets insets) const {
    return ChangeSettings(*this, [&](LayoutSettings& settings) { settings.padding = insets; });
}

Node Node::Spacing(float spacing) const {
    return ChangeSettings(*this, [&](LayoutSettings& settings) { settings.spacing = spacing; });
}

Node Node::Hug() const {
    return ChangeSettings(
        *this, [](LayoutSettings& settings) { settings.widths = settings.heights = ChildSize::Preferred; });
}

Node Node::Align(Vector2 point) const {
    Text* text = target->GetComponent<Text>();
    if (!text) return ChangeSettings(*this, [&](LayoutSettings& settings) { settings.alignment = point; });
    text->alignment = point;
    return *this;
}

Node Node::Lines(int count) const {
    Get<Text>().SetMaxLines(count);
    return *this;
}

Node Node::Background(Color color, float radius) const {
    Image& image = ImageOf(*this);
    image.color = color;
    image.cornerRadius = radius;
    return *this;
}

Node Node::Gradient(Color top, Color bottom) const {
    Image& image = ImageOf(*this);
    image.color = top;
    image.bottomColor = bottom;
    return *this;
}

Node Node::Border(Color color, float width) const {
    Image& image = ImageOf(*this);
    image.borderColor = color;
    image.borderWidth = width;
    return *this;
}

Node Node::Raised() const {
    ImageOf(*this).shadow = theme::kShadow;
    return *this;
}

Node Node::PassTouches() const {
    ImageOf(*this).raycastTarget = false;
    return *this;
}

Node Node::Clickable(Color pressColor) const {
    ImageOf(*this);
    target->GetOrAddComponent<Button>().pressColor = pressColor;
    return *this;
}

}  // namespace quor::kit
