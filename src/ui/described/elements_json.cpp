/*
 * Ties the node classes of a described UI to JSON in two parts. RegisterDescribedUI pairs each
 * class name with a factory that makes the empty node, and the Members methods name the fields
 * that are read into it or written from it. Registration has to come first, which the
 * UIInstantiator constructor sees to. The strings are the format itself, so changing one cuts off
 * texts already written with it.
 */
#include "ui/described/elements.h"
#include "util/json/registry.h"

namespace quor::described {
namespace {

// What the text leaves out is zero, whatever the class's constructor would have set.
template <class Kind>
std::unique_ptr<json::Polymorphic> MakeZeroed() {
    auto node = std::make_unique<Kind>();
    node->size = {};
    // Left and Bottom are the enumerators of value zero. The base class starts at TopLeft instead,
    // so without this line a text that omits "alignment" would be laid out from the top.
    node->alignment = Alignment::BottomLeft;
    return node;
}

// The factory defaults to MakeZeroed; a kind whose constructor values must survive passes
// MakeDefault instead.
template <class Kind>
void RegisterKind(std::unique_ptr<json::Polymorphic> (*make)() = MakeZeroed<Kind>) {
    json::RegisterClass<Kind>(std::string("Quor.UI.") + Kind::kName, make);
}

template <class Kind>
std::unique_ptr<json::Polymorphic> MakeDefault() {
    return std::make_unique<Kind>();
}

}  // namespace

void RegisterDescribedUI() {
    // The record class is made as a UIInstanceDescription, so a text that names only the record
    // still yields a node that can stand in a tree and passes the cast in UISpawner::LoadUI.
    json::RegisterClass<UINodeRecord>("Quor.UI.UINodeRecord", MakeDefault<UIInstanceDescription>);
    json::RegisterClass<UIInstanceDescription>("Quor.UI.UIInstanceDescription");
    // The root keeps what its constructor sets for members that the text leaves out.
    RegisterKind<RootInstanceDescription>(MakeDefault<RootInstanceDescription>);
    RegisterKind<PanelInstanceDescription>();
    RegisterKind<ImageInstanceDescription>();
    RegisterKind<TextInstanceDescription>();
    RegisterKind<ButtonInstanceDescription>();
    RegisterKind<CheckBoxInstanceDescription>();
    RegisterKind<InputFieldInstanceDescription>();
    RegisterKind<PaddingInstanceDescription>();
    RegisterKind<HorizontalGroupInstanceDescription>();
    RegisterKind<VerticalGroupInstanceDescription>();
    RegisterKind<ScrollViewInstanceDescription>();
}

// The kinds below list their own members and then call this, so a node's children come last, after
// its own values.
void UIInstanceDescription::Members(json::MemberTable& member) {
    member("offset", offset);
    member("size", size);
    member("alignment", alignment);
    member("children", children);
}

void PanelInstanceDescription::Members(json::MemberTable& member) {
    member("color", color);
    UIInstanceDescription::Members(member);
}

void ImageInstanceDescription::Members(json::MemberTable& member) {
    member("imageDataBase64", imageDataBase64);
    member("color", color);
    UIInstanceDescription::Members(member);
}

void TextInstanceDescription::Members(json::MemberTable& member) {
    member("text", text);
    member("textProperties", textProperties);
    UIInstanceDescription::Members(member);
}

void ButtonInstanceDescription::Members(json::MemberTable& member) {
    member("onClickMessage", onClickMessage);
    member("text", text);
    member("textProperties", textProperties);
    UIInstanceDescription::Members(member);
}

void CheckBoxInstanceDescription::Members(json::MemberTable& member) {
    member("isActive", isActive);
    member("isChecked", isChecked);
    member("checkedIconBase64", checkedIconBase64);
    member("checkBoxSize", checkBoxSize);
    member("text", text);
    member("textProperties", textProperties);
    UIInstanceDescription::Members(member);
}

void InputFieldInstanceDescription::Members(json::MemberTable& member) {
    member("placeholderText", placeholderText);
    member("placeholderProperties", placeholderProperties);
    member("text", text);
    member("textProperties", textProperties);
    member("mode", mode);
    UIInstanceDescription::Members(member);
}

void PaddingInstanceDescription::Members(json::MemberTable& member) {
    member("left", left);
    member("right", right);
    member("top", top);
    member("bottom", bottom);
    UIInstanceDescription::Members(member);
}

}  // namespace quor::described
