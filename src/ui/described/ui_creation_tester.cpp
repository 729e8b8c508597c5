/*
 * Builds two sample trees in code, and at start sends one of them through the whole round trip:
 * pictures to base64, tree to file, file to tree, tree to objects. What appears is therefore built
 * from the text read back and not from the tree in memory. The helpers each append one part to a
 * root, using the references that Add returns to nest further nodes. A picture that cannot be read
 * throws before anything is written.
 */
#include "ui/described/ui_creation_tester.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/engine/engine.h"
#include "ui/described/elements.h"
#include "util/base64.h"

namespace quor::described {
namespace {

using A = Alignment;
using C = ColorRGBA;
using enum UIFontStyle;

// The unit is left out and so stays at its default, Unit::Pixel.
constexpr ValueVector2 Pixels(float x, float y) {
    return {{x}, {y}};
}

constexpr ValueVector2 FullWidth(float height) {
    return {Percent(100), {height}};
}

std::string Picture(const std::string& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) throw Error("Could not read " + path);
    return ToBase64(*bytes);
}

// The references returned by Add stay valid while more children are appended, since the vector
// holds pointers to nodes and not the nodes themselves.
void AddHeader(UIInstanceDescription& root, const std::string& menuIcon, const std::string& crossIcon) {
    auto& bar = root.Add(PanelInstanceDescription({}, FullWidth(60), A::TopCenter, C::Black));
    // 80 percent centred covers 0.1 to 0.9 of the bar. The icons reach 50 pixels in from the
    // sides, so they stay clear of this rectangle once the bar is 500 pixels wide.
    bar.Add(TextInstanceDescription({}, {Percent(80), Percent(100)}, A::CenterCenter, "Awesome Header",
                                    {A::CenterCenter, 36, Normal, C::White}));
    bar.Add(ImageInstanceDescription(Pixels(10, 0), Pixels(40, 40), A::CenterLeft, menuIcon, C::White));
    // A right-aligned node moves inwards with a negative offset: this one spans -50 to -10 from
    // the right edge.
    bar.Add(ImageInstanceDescription(Pixels(-10, 0), Pixels(40, 40), A::CenterRight, crossIcon, C::Red));
}

void AddForm(UIInstanceDescription& root, const std::string& logo, const std::string& crossIcon) {
    // Each Add returns the child just added, so the chain goes downwards and `column` is the
    // innermost node, the vertical group.
    auto& column = root.Add(PanelInstanceDescription({}, {Percent(50), {300}}, A::CenterCenter, C::Black))
                       .Add(PaddingInstanceDescription(20, 20, 30, 30))
                       .Add(VerticalGroupInstanceDescription({}, {Percent(100), Percent(100)}, A::TopCenter));
    column.Add(ImageInstanceDescription({}, Pixels(100, 100), A::TopCenter, logo, C::White));
    // Taken by offsets alone, the logo ends at -100 from the top, this field spans -120 to -180,
    // and the check box below spans -190 to -210.
    column.Add(InputFieldInstanceDescription(
        {Percent(0), {-120}}, FullWidth(60), A::TopLeft,
        "I am a very long placeholder to check if everything is working as it should be. Enter some text...",
        {A::CenterLeft, 16, Italic, {0.5f, 0.5f, 0.5f, 1}}, "", {A::CenterLeft, 16, Normal, C::Black},
        InputFieldMode::Singleline));
    column.Add(CheckBoxInstanceDescription(Pixels(0, -190), FullWidth(20), A::TopCenter, true, false,
                                           crossIcon, Pixels(16, 16), "AGBs? Ja, finde ich super.",
                                           {A::CenterLeft, 16, Italic, C::White}));
}

}  // namespace

UIInstantiator::Tree UICreationTester::FormSample(const std::string& folder) {
    const auto root = std::make_shared<RootInstanceDescription>();
    const std::string crossIcon = Picture(folder + "/icon_X.png");
    AddHeader(*root, Picture(folder + "/icon_menu.png"), crossIcon);
    AddForm(*root, Picture(folder + "/helloAR.png"), crossIcon);
    root->Add(ButtonInstanceDescription(Pixels(20, 20), Pixels(200, 30), A::BottomLeft,
                                        "Left button clicked.", "Button Left",
                                        {A::CenterCenter, 24, Normal, C::Red}));
    root->Add(ButtonInstanceDescription(Pixels(-20, 20), Pixels(200, 30), A::BottomRight,
                                        "Right button clicked.", "Button Right",
                                        {A::CenterCenter, 24, Normal, C::Green}));
    return root;
}

UIInstantiator::Tree UICreationTester::AlignmentSample() {
    const auto root = std::make_shared<RootInstanceDescription>();
    const std::array primaries{C::Red, C::Green, C::Blue};
    // The middle place gives a percentage and the outer ones pixels, so the panels cover both
    // units and their mixtures.
    const auto lengthAt = [](int place) { return place == 1 ? Percent(30) : Value{80}; };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The loop indices are cast to the enums, which relies on Left and Bottom being 0. The
            // offset points inwards: column 0 gives 10, column 1 gives 0 and column 2 gives -10.
            // Colours are averaged: red and green give (1, 1, 0, 2) and, halved, (0.5, 0.5, 0, 1),
            // so the panels stay opaque.
            root->Add(PanelInstanceDescription(
                Pixels(10.0f * float(1 - column), 10.0f * float(1 - row)), {lengthAt(row), lengthAt(column)},
                {HorizontalAlign(column), VerticalAlign(row)}, (primaries[row] + primaries[column]) * 0.5f));
        }
    }
    root->Add(
        PanelInstanceDescription({Percent(50), Percent(50)}, Pixels(200, 200), A::BottomLeft, C::White));
    // Aligned to the top right, this spans 0.2 to 0.5 of the parent on both axes, so its upper
    // right corner meets the lower left corner of the white panel at the centre.
    root->Add(PanelInstanceDescription({Percent(-50), Percent(-50)}, {Percent(30), Percent(30)}, A::TopRight,
                                       C::Black));
    return root;
}

void UICreationTester::Start() {
    const std::string& folder = Engine::Current().device.packagedDataPath;
    const std::string path = folder + "/ui.json";
    uiService.SerializeUIInstanceDescription(FormSample(folder), path);
    uiService.InstantiateUIRecursively(uiService.DeserializeUIInstanceDescriptionFromFile(path));
}

}  // namespace quor::described
