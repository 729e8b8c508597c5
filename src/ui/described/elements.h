/*
 * Declares the kinds of element that a UI description can hold, as plain data on top of the
 * offset, size and alignment of UIInstanceDescription. A description can be filled through its
 * constructor or member by member, and ConstructGameObject then turns it into widgets on a given
 * object. That method is const, so building leaves the description unchanged. Kinds with data of
 * their own also override Members; the root, the groups and the scroll view add none and inherit
 * it.
 */
#pragma once

#include <utility>

#include "ui/described/ui_instance_description.h"

namespace quor::described {

// An overlay over the whole screen, in screen pixels.
struct RootInstanceDescription final : UIInstanceDescription {
    // Each kind has its own name constant, which its ConstructGameObject passes to LayOutAs. A
    // copied struct needs a new one, or two kinds would be laid out under the same name.
    static constexpr const char* kName = "RootInstanceDescription";

    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
};

// A rectangle of one colour.
struct PanelInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "PanelInstanceDescription";

    // Has to be spelled out, because declaring the constructor below suppresses the implicit one.
    PanelInstanceDescription() = default;
    PanelInstanceDescription(ValueVector2 offset, ValueVector2 size, Alignment alignment, ColorRGBA color)
        : UIInstanceDescription(offset, size, alignment), color(color) {}
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
    void Members(json::MemberTable& member) override;

    // Converted channel by channel, including alpha, so a panel can be translucent.
    ColorRGBA color;
};

// A PNG or JPEG picture, tinted by the colour.
struct ImageInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "ImageInstanceDescription";

    ImageInstanceDescription() = default;
    // The picture text is taken by value and moved into place, so a caller that hands over a
    // temporary does not copy a long string.
    ImageInstanceDescription(ValueVector2 offset, ValueVector2 size, Alignment alignment,
                             OptionalText imageDataBase64, ColorRGBA color)
        : UIInstanceDescription(offset, size, alignment),
          imageDataBase64(std::move(imageDataBase64)),
          color(color) {}
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
    void Members(json::MemberTable& member) override;

    // Base64 of the picture file. When it is missing, empty or cannot be decoded, the element
    // still appears as an Image without a sprite, in its colour.
    OptionalText imageDataBase64;
    // Given to the Image whether or not the picture could be loaded.
    ColorRGBA color;
};

// A label, which scrolls when it does not fit.
struct TextInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "TextInstanceDescription";

    TextInstanceDescription() = default;
    TextInstanceDescription(ValueVector2 offset, ValueVector2 size, Alignment alignment, OptionalText text,
                            TextProperties textProperties)
        : UIInstanceDescription(offset, size, alignment),
          text(std::move(text)),
          textProperties(textProperties) {}
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
    void Members(json::MemberTable& member) override;

    OptionalText text;
    // Goes to the same text set-up as the labels of buttons and check boxes, so equal properties
    // are treated alike in all of them.
    TextProperties textProperties;
};

// A click sends the message to the behaviour graphs.
struct ButtonInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "ButtonInstanceDescription";

    ButtonInstanceDescription() = default;
    // The message and the label have the same type and stand side by side, so swapping them
    // compiles and would show the message on the button.
    ButtonInstanceDescription(ValueVector2 offset, ValueVector2 size, Alignment alignment,
                              OptionalText onClickMessage, OptionalText text, TextProperties textProperties)
        : UIInstanceDescription(offset, size, alignment),
          onClickMessage(std::move(onClickMessage)),
          text(std::move(text)),
          textProperties(textProperties) {}
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
    void Members(json::MemberTable& member) override;

    // Sent at each click if the context has a messaging system; without one, a click is only
    // logged.
    OptionalText onClickMessage;
    // The label is a child that fills the whole button, with no inset.
    OptionalText text;
    TextProperties textProperties;
};

// A box with a label to its right. The two flags are carried, not applied.
struct CheckBoxInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "CheckBoxInstanceDescription";

    CheckBoxInstanceDescription() = default;
    // Two flags in a row, active before checked: the compiler does not notice when they are
    // swapped.
    CheckBoxInstanceDescription(ValueVector2 offset, ValueVector2 size, Alignment alignment, bool isActive,
                                bool isChecked, OptionalText checkedIconBase64, ValueVector2 checkBoxSize,
                                OptionalText text, TextProperties textProperties)
        : UIInstanceDescription(offset, size, alignment),
          isActive(isActive),
          isChecked(isChecked),
          checkedIconBase64(std::move(checkedIconBase64)),
          checkBoxSize(checkBoxSize),
          text(std::move(text)),
          textProperties(textProperties) {}
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
    void Members(json::MemberTable& member) override;

    bool isActive = false;
    bool isChecked = false;
    // Drawn inside the box and charged to the same picture budget as image elements.
    OptionalText checkedIconBase64;
    // Also places the label, which begins at 1.5 times the width: a box 30 wide puts it at 45.
    ValueVector2 checkBoxSize;  // read as pixels, whatever its units
    OptionalText text;
    TextProperties textProperties;
};

// A text field. It starts empty: `text` is carried, not applied.
struct InputFieldInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "InputFieldInstanceDescription";

    InputFieldInstanceDescription() = default;
    // The placeholder's text and properties come before those of the typed text. Both pairs have
    // the same types, so a wrong order goes unnoticed by the compiler.
    InputFieldInstanceDescription(ValueVector2 offset, ValueVector2 size, Alignment alignment,
                                  OptionalText placeholderText, TextProperties placeholderProperties,
                                  OptionalText text, TextProperties textProperties, InputFieldMode mode)
        : UIInstanceDescription(offset, size, alignment),
          placeholderText(std::move(placeholderText)),
          placeholderProperties(placeholderProperties),
          text(std::move(text)),
          textProperties(textProperties),
          mode(mode) {}
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
    void Members(json::MemberTable& member) override;

    OptionalText placeholderText;
    // Styles the placeholder alone; typed text takes its look from textProperties, even though
    // `text` itself is not shown.
    TextProperties placeholderProperties;
    OptionalText text;
    TextProperties textProperties;
    // Multiline also turns on word wrap, for the placeholder as well as for the typed text; a
    // single line does not wrap.
    InputFieldMode mode = InputFieldMode::Singleline;
};

// An area inset by so many pixels.
struct PaddingInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "PaddingInstanceDescription";

    // The order is left, right, top, bottom, so (10, 20) insets the two sides and leaves top and
    // bottom at 0. With a default for every argument it serves as the default constructor too, and
    // `explicit` keeps a lone number from turning into a padding. The base gets the full size of
    // the parent, from which the insets are then taken.
    explicit PaddingInstanceDescription(float left = 0, float right = 0, float top = 0, float bottom = 0)
        : UIInstanceDescription({}, {Percent(100), Percent(100)}),
          left(left),
          right(right),
          top(top),
          bottom(bottom) {}
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
    void Members(json::MemberTable& member) override;

    // Positive values move an edge inwards; a negative one pushes it beyond the parent. The same
    // holds for the other three.
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Lays its children out in a row.
struct HorizontalGroupInstanceDescription final : UIInstanceDescription {
    // The inherited constructors set offset, size and alignment, which is all the data a group
    // has. They do not suppress the implicit default constructor, so none is declared, unlike in
    // the kinds with members of their own.
    static constexpr const char* kName = "HorizontalGroupInstanceDescription";

    using UIInstanceDescription::UIInstanceDescription;
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
};

// Lays its children out in a column.
struct VerticalGroupInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "VerticalGroupInstanceDescription";

    using UIInstanceDescription::UIInstanceDescription;
    // Differs from the horizontal group only in its layout settings; a change to how groups treat
    // their children usually concerns both.
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
};

// A bare rectangle under a name of its own; it does not scroll.
struct ScrollViewInstanceDescription final : UIInstanceDescription {
    static constexpr const char* kName = "ScrollViewInstanceDescription";

    using UIInstanceDescription::UIInstanceDescription;
    // Needs the object and its parent alone; the context goes unused, as it does for the groups.
    void ConstructGameObject(GameObject&, RectTransform*, const UIInstantiationContext&) const override;
};

}  // namespace quor::described
