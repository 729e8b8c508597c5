#include "ui/panels/kit/containers.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/fitters.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/mask.h"
#include "ui/panels/kit/elements.h"
#include "ui/panels/kit/scroll_indicator.h"

namespace quor::kit {
namespace {

using namespace theme;

Node Group(Node parent, std::string name, const LayoutSettings& settings) {
    const Node group = CreateRectChild(parent, std::move(name));
    group->AddComponent<LayoutGroup>(settings);
    return group;
}

Node FloatingCard(Node parent, Vector2 place, float margin) {
    const Node frame = Column(parent).Fill().Padding(margin).Align(place);
    return Card(frame).MaxWidth(kDialogWidth).Background(kSurface, kRadiusL).Border(kOutline).Raised();
}

}  // namespace

Node ScreenCanvas(GameObject& object, int sortingOrder) {
    object.AddComponent<Canvas>(RenderMode::ScreenSpaceOverlay, sortingOrder)
        .SetReferenceSize(kReferenceSize);
    return object;
}

Node Box(Node parent) {
    return CreateRectChild(parent, "Box");
}

Node Column(Node parent, float spacing) {
    return Group(parent, "Column",
                 {.widths = ChildSize::Expand, .spacing = spacing, .alignment = anchor::kTop});
}

Node Row(Node parent, float spacing) {
    return Group(parent, "Row",
                 {.direction = LayoutDirection::Row, .spacing = spacing, .alignment = anchor::kLeft});
}

Node Stack(Node parent) {
    return Group(parent, "Stack",
                 {LayoutDirection::Stack, ChildSize::Expand, ChildSize::Expand, {}, 0, anchor::kCenter});
}

Node Layer(Node parent, std::string name) {
    const Node layer = Box(parent).Named(std::move(name)).Fill();
    layer->AddComponent<CanvasGroup>();
    return layer;
}

Node CameraScreen(Node parent, std::string name) {
    const Node screen = Column(parent).Named(std::move(name)).Fill();
    screen->AddComponent<CanvasGroup>();
    return screen;
}

Node Screen(Node parent, std::string name) {
    return CameraScreen(parent, std::move(name)).Background(kBackground);
}

Node AppBar(Node parent) {
    return Row(parent, kSpaceXS).Named("AppBar").Height(kAppBarHeight).Padding({kSpaceS, 0});
}

Node CameraAppBar(Node parent) {
    const Node bar = AppBar(parent).Spacing(kSpaceS);
    Box(bar).Fill({0, 0, 0, -kSpaceXXL}).Gradient(kGlass, kGlass.WithAlpha(0)).PassTouches();
    return bar;
}

Node AppBarTitle(Node bar, std::string id) {
    return Localized(bar, std::move(id), kHeadline).Named("Title").Lines(1).Grow();
}

Node Card(Node parent) {
    return Column(parent, kSpaceS).Named("Card").Padding(kSpaceL).Background(kSurface, kRadiusM);
}

ScrollParts ScrollArea(Node parent) {
    const Node view = Box(parent).Named("ScrollView");
    const Node viewport = Box(view).Named("Viewport");
    viewport->AddComponent<RectMask>();
    const Node content = Column(viewport).Named("Content");
    content->AddComponent<ContentSizeFitter>();
    ScrollView& scrollView = view->AddComponent<ScrollView>();
    scrollView.SetContent(RectTransform::Of(content));
    Box(view).Named("Indicator")->AddComponent<ScrollIndicator>(scrollView);
    return {view, content};
}

ScrollParts ScrollList(Node parent) {
    const auto [view, page] = ScrollArea(parent);
    page.Named("Page").Padding({kSpaceL, kSpaceS, kSpaceL, kSpaceXL});
    return {view.Grow(), Column(page, kSpaceM).Named("Content").MaxWidth(kPageWidth)};
}

Node Scrim(Node parent) {
    return Box(parent).Named("Scrim").Fill().Background(kScrim).Clickable(Color::Clear());
}

Node DialogCard(Node parent) {
    return FloatingCard(parent, anchor::kCenter, kSpaceXL).Padding(kSpaceXL).Spacing(kSpaceM);
}

Node BottomSheet(Node parent) {
    return FloatingCard(parent, anchor::kBottom, kSpaceM).Padding(kSpaceS).Spacing(0);
}

}  // namespace quor::kit
