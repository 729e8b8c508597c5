/*
 * Builds the widgets for each kind of UI description. Every ConstructGameObject first calls
 * LayOutAs, which takes the name, the object and its parent, and then adds the components of its
 * kind. Parts such as labels, the check box and the text area become child objects made here. The
 * context supplies what elements share: the picture budget and the messaging system, either of
 * which may be absent.
 */
#include "ui/described/elements.h"

#include "behaviour/behaviour_messaging_system.h"
#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "ui/described/converter.h"
#include "ui/described/ui_instantiator.h"

namespace quor::described {
namespace {

using Context = const UIInstantiationContext&;

// Space between the edge of an input field and its text, on all four sides.
constexpr float kFieldInset = 10;

Text& AddTextChild(GameObject& parent, const char* name, const OptionalText& text,
                   const TextProperties& properties, Insets insets = {}) {
    // The child fills its parent apart from the insets, so a label follows the size of its
    // element.
    GameObject& child = CreateRectChild(parent, name);
    RectTransform::Of(child).Fill(insets);
    return UIInstantiator::AddAndConfigureTextComponent(child, text, properties);
}

Image& AddPicture(GameObject& object, const OptionalText& base64, Color color, Context context) {
    auto& image = object.AddComponent<Image>(color);
    // Without a shared budget, each such picture gets a full one of its own. It has to be declared
    // out here, because the converter takes it by reference.
    PictureBudget ownBudget;  // for a node that is built by itself
    // The sprite stays empty when there is no usable picture, but the Image remains with its
    // colour.
    image.sprite =
        Converter::ConvertBase64ImageToSprite(base64, context.pictures ? *context.pictures : ownBudget);
    return image;
}

}  // namespace

void RootInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent, Context) const {
    LayOutAs(kName, object, parent);
    object.AddComponent<Canvas>(RenderMode::ScreenSpaceOverlay);
}

void PanelInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent, Context) const {
    LayOutAs(kName, object, parent);
    object.AddComponent<Image>(Converter::ConvertColor(color));
}

void ImageInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                   Context context) const {
    LayOutAs(kName, object, parent);
    AddPicture(object, imageDataBase64, Converter::ConvertColor(color), context);
}

void TextInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent, Context) const {
    LayOutAs(kName, object, parent);
    UIInstantiator::AddAndConfigureTextComponent(object, text, textProperties);
}

void ButtonInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                    Context context) const {
    LayOutAs(kName, object, parent);
    object.AddComponent<Image>();
    // Both captures are copies, so a click needs neither the description nor the caller's context
    // object to be alive. The messaging system is only pointed to, though, and must outlast the
    // button.
    object.AddComponent<Button>().onClick.Add([message = onClickMessage, context] {
        // A missing message is logged as empty text but sent on as missing.
        LogInfo("Sending message \"{}\"", message.value_or(""));
        if (context.messagingSystem) context.messagingSystem->SendBehaviourMessage(message);
    });
    AddTextChild(object, "Text", text, textProperties);
}

void CheckBoxInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                      Context context) const {
    LayOutAs(kName, object, parent);
    auto& toggle = object.AddComponent<Toggle>();
    // Used for the box and for the label's inset, so the two stay in proportion.
    const Vector2 box{checkBoxSize.x.value, checkBoxSize.y.value};

    GameObject& background = CreateRectChild(object, "Background");
    RectTransform::Of(background).SetAnchors(anchor::kLeft, anchor::kLeft);
    // Centres the box vertically on the left anchor: a size of 40 x 20 reaches from (0, -10) to
    // (40, 10).
    RectTransform::Of(background).SetOffsets({0, -box.y / 2}, {box.x, box.y / 2});
    toggle.targetGraphic = background.AddComponent<Image>();
    // The icon is a child of the background, so it moves along with the box. It has no colour in
    // the description and is always given black.
    toggle.SetCheckGraphic(
        AddPicture(CreateRectChild(background, "CheckedIcon"), checkedIconBase64, Color::Black(), context));
    // Starts the label one and a half box widths in: for a box 40 wide that is 60, which leaves a
    // gap of 20.
    AddTextChild(object, "Text", text, textProperties, {1.5f * box.x, 0, 0, 0});
}

void InputFieldInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                        Context) const {
    LayOutAs(kName, object, parent);
    auto& field = object.AddComponent<InputField>();
    // The field's own background is also the graphic that it targets.
    field.targetGraphic = object.AddComponent<Image>();
    field.multiline = mode == InputFieldMode::Multiline;

    GameObject& area = CreateRectChild(object, "TextArea");
    // Clips long input to the inset area: a field of 200 x 50 leaves 180 x 30 for text.
    area.AddComponent<RectMask>().rectTransform().Fill(kFieldInset);
    // The placeholder and the typed text are siblings that fill the same area, so they lie in the
    // same place, and they wrap alike.
    Text& placeholder = AddTextChild(area, "Placeholder", placeholderText, placeholderProperties);
    Text& typed = AddTextChild(area, "Text", "", textProperties);
    placeholder.SetWordWrap(field.multiline);
    typed.SetWordWrap(field.multiline);
    // Comes last, as the field needs both text parts to exist.
    field.SetParts(typed, &placeholder);
}

void PaddingInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                     Context) const {
    // Replaces the offsets that the layout has just set, so the order matters. The right and top
    // values are negated because offsets grow to the right and upwards. With anchors on the
    // parent's edges, left 10 and right 20 in a width of 300 leave 270.
    LayOutAs(kName, object, parent).SetOffsets({left, bottom}, {-right, -top});
}

void HorizontalGroupInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                             Context) const {
    LayOutAs(kName, object, parent);
    // Children keep their own size along the row and expand across it. The vertical group passes
    // the same two sizes in the other order, as its direction is turned.
    object.AddComponent<LayoutGroup>(LayoutSettings{LayoutDirection::Row, ChildSize::Own, ChildSize::Expand});
}

void VerticalGroupInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                           Context) const {
    LayOutAs(kName, object, parent);
    object.AddComponent<LayoutGroup>(
        LayoutSettings{LayoutDirection::Column, ChildSize::Expand, ChildSize::Own});
}

void ScrollViewInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                        Context) const {
    // Adds no mask and no layout group, so nothing here clips or arranges the children.
    LayOutAs(kName, object, parent);
}

}  // namespace quor::described
