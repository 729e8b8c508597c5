/*
 * Fits canvases to the screen, paints them into draw lists and converts points between screen and
 * canvas. FollowScreen sets size, scale and position of the screen modes, while a world-space
 * canvas keeps its own transform. In those screen modes one unit of the list is one pixel, and
 * ListToWorld places the list before the camera where there is one. CollectDrawLists ties this
 * together for a scene: layout first, then Draw for each shown canvas in order.
 */
#include "platform/widgets/canvas.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/glyph_atlas.h"
#include "platform/widgets/painter.h"

namespace quor {

Canvas::Canvas(RenderMode mode, int sortingOrder)
    : mode(mode), sortingOrder(sortingOrder), list(std::make_unique<DrawList>()) {}

Canvas::~Canvas() = default;

std::vector<Canvas*> Canvas::AllShown(Scene& scene) {
    std::vector<Canvas*> all = scene.Shared<EnabledSet<Canvas>>().All();
    std::erase_if(all, [](const Canvas* canvas) { return canvas->gameObject().IsHiddenInHierarchy(); });
    // Modes with a higher enum value come first, then lower sorting orders. The stable sort leaves
    // equal canvases in the order of the enabled set.
    std::ranges::stable_sort(all, {}, [](const Canvas* canvas) {
        return std::pair(-static_cast<int>(canvas->mode), canvas->sortingOrder);
    });
    return all;
}

void Canvas::OnAdded() {
    Widget::OnAdded();
    FollowScreen();
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    scene().Shared<EnabledSet<Canvas>>().Add(*this);
    FollowScreen();
}

// What a canvas drew last holds its pictures, among them an entry's, which can be tens of megabytes with
// the renderer's copy. A canvas that is switched off, or under an object that is, lets go of them; Draw
// paints it anew when it is on again. One that is only hidden (GameObject::hidden, as the content of a lost
// marker is, or a discarded pack until the end of the frame) keeps them until it is drawn again or destroyed.
void Canvas::OnDisable() {
    scene().Shared<EnabledSet<Canvas>>().Remove(*this);
    *list = DrawList{};
    Widget::OnDisable();
}

void Canvas::SetReferenceSize(std::optional<Vector2> size) {
    referenceSize = size;
    FollowScreen();
}

const Camera* Canvas::Viewer() const {
    // Without a camera of its own, a canvas is seen by the scene's main camera, which may be null.
    return camera && mode == RenderMode::ScreenSpaceCamera ? camera.Get() : Camera::Main(scene());
}

Vector2 Canvas::PixelSize() const {
    const bool ownCamera = camera && mode == RenderMode::ScreenSpaceCamera;
    // At least one pixel each way, as other methods divide by this size.
    return glm::max(Vector2(1), ownCamera ? camera->PixelSize() : Engine::Current().device.screen.Size());
}

float Canvas::ScaleFactor() const {
    if (!referenceSize) return 1;
    const Vector2 factors = PixelSize() / *referenceSize;
    // The smaller factor makes the whole reference area fit. A screen of 1000 x 500 with a
    // reference of 500 x 500 has factors 2 and 1, so the scale is 1.
    return std::min(factors.x, factors.y);
}

void Canvas::FollowScreen() {
    if (mode == RenderMode::WorldSpace) return;
    RectTransform& rect = rectTransform();
    // The layout works in reference units: 1000 x 500 pixels at a scale factor of 2 are 500 x 250
    // units.
    rect.screenSize = PixelSize() / ScaleFactor();
    rect.Refresh();

    // A parent's scale is taken out again, unless it is none at all.
    const GameObject* parent = gameObject().Parent();
    const Vector3 inherited = parent ? parent->transform().LossyScale() : Vector3(1);
    const Vector3 scale = Vector3(ScaleFactor()) / inherited;
    // An inherited scale of 0 makes the division infinite or NaN; the local scale then stays as it
    // was.
    if (IsFinite(scale)) transform().SetLocalScale(scale);
    // Putting the pivot at its share of the pixel size brings the bottom left corner to the
    // world's origin, so world units are pixels.
    transform().SetPosition({PixelSize() * rect.Pivot(), 0});
}

bool Canvas::IsOnScreen() const {
    return mode == RenderMode::ScreenSpaceOverlay || (Viewer() && Viewer() == Camera::Main(scene()));
}

Matrix4 Canvas::ListToWorld() const {
    if (mode == RenderMode::WorldSpace) return transform().LocalToWorld();
    // Needs a viewer; Draw returns before this when a camera canvas has none.
    const Camera& viewer = *Viewer();
    const Vector3 origin = viewer.ScreenToWorldPoint({0, 0, planeDistance});
    const float height = glm::distance(origin, viewer.ScreenToWorldPoint({0, PixelSize().y, planeDistance}));
    // The factor is world units per pixel at planeDistance: a view 10 units high over 1000 pixels
    // gives 0.01.
    return Compose(origin, viewer.transform().Rotation(), Vector3(height / PixelSize().y));
}

std::optional<Vector3> Canvas::FromScreen(Vector2 pixels) const {
    if (!IsOnScreen()) return std::nullopt;
    // Such a canvas already counts in pixels, and its distance is 0.
    if (mode != RenderMode::WorldSpace) return Vector3(pixels, 0);
    const Ray ray = Viewer()->ScreenPointToRay(pixels);
    const Vector3 normal = transform().Forward();
    // Where the ray meets the canvas plane, as a multiple of the ray's direction.
    const float distance =
        glm::dot(transform().Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    // A negative distance lies behind the ray's origin. A ray parallel to the plane divides by
    // zero; the negated comparison also catches the NaN this can give.
    if (!(distance >= 0) || !std::isfinite(distance)) return std::nullopt;
    // The x and y are in the canvas's own space; z carries the distance along the ray, not a depth
    // in the canvas.
    return Vector3(Vector2(transform().InverseTransformPoint(ray.GetPoint(distance))), distance);
}

std::optional<Vector2> Canvas::ToScreen(Vector2 inList) const {
    if (!IsOnScreen()) return std::nullopt;
    if (mode != RenderMode::WorldSpace) return inList;
    const Vector3 point = Viewer()->WorldToScreenPoint(transform().TransformPoint({inList, 0}));
    // A point with z of 0 or less is not in front of the camera and has no place on the screen.
    return point.z > 0 ? std::optional<Vector2>(point) : std::nullopt;
}

const DrawList& Canvas::Draw() {
    list->Clear();
    list->overlay = mode == RenderMode::ScreenSpaceOverlay;
    list->sortingOrder = sortingOrder;
    list->object = &gameObject();
    list->camera = mode == RenderMode::ScreenSpaceCamera ? Viewer() : nullptr;
    // The list stays without batches here, so CollectDrawLists leaves it out.
    if (mode == RenderMode::ScreenSpaceCamera && !list->camera) return *list;
    if (!list->overlay) list->matrix = ListToWorld();

    GlyphAtlas& atlas = GlyphAtlas::Of(scene(), mode == RenderMode::WorldSpace);
    VisitRects(*this, [&](const RectTransform& rect, const Placement& placement) {
        // Skips only this rectangle's own widgets when it is not painted or is fully transparent.
        if (!placement.painted || placement.alpha <= 0) return;
        Painter painter(*list, atlas, placement);
        for (Widget* widget : rect.Widgets()) widget->Paint(painter);
    });
    return *list;
}

std::vector<const DrawList*> CollectDrawLists(Scene& scene) {
    // Painting reads the placements, so the layout must be up to date before the first Draw.
    UpdateLayout(scene);
    std::vector<const DrawList*> lists;
    for (Canvas* canvas : Canvas::AllShown(scene)) {
        const DrawList& list = canvas->Draw();
        // The pointer leads to the canvas's own list, which its next Draw overwrites and its
        // destruction frees.
        if (!list.batches.empty()) lists.push_back(&list);
    }
    return lists;
}

}  // namespace quor
