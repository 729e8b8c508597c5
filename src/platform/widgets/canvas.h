#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/widgets/widget.h"

namespace quor {

struct DrawList;

enum class RenderMode {
    ScreenSpaceOverlay,  // covers the screen, over everything
    ScreenSpaceCamera,   // covers the picture of `camera`, at `planeDistance` in front of it
    WorldSpace,          // stands where its object is, as large as its rectangle, facing its -z
};

// The root of a tree of widgets. A canvas under another one is a root of its own. The rectangle of
// a screen canvas follows the screen, and its object is posed so that world positions are pixels.
class Canvas final : public Widget {
public:
    explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay, int sortingOrder = 0);
    ~Canvas() override;

    // The canvases that are drawn, back to front.
    static std::vector<Canvas*> AllShown(Scene& scene);

    // One unit is as many pixels as make the canvas at least that large both ways. Without a
    // reference size one unit is one pixel.
    void SetReferenceSize(std::optional<Vector2> size);
    // Of a screen canvas: pixels per unit, and the size of its picture.
    float ScaleFactor() const;
    Vector2 PixelSize() const;

    // Whether the canvas is part of what the screen shows, and not only of an off-screen picture.
    bool IsOnScreen() const;
    // Between the screen and list space; nothing for what lies behind the camera or without one.
    // The z of the result is the distance from the camera.
    std::optional<Vector3> FromScreen(Vector2 pixels) const;
    std::optional<Vector2> ToScreen(Vector2 inList) const;

    // Good until it is called again.
    const DrawList& Draw();

    const RenderMode mode;
    int sortingOrder;       // higher lies in front; among equals, the younger canvas
    Handle<Camera> camera;  // of a camera canvas; the main camera when it is not set
    float planeDistance = 1;

private:
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FollowScreen(); }
    void Update() override { FollowScreen(); }

    void FollowScreen();
    const Camera* Viewer() const;
    Matrix4 ListToWorld() const;

    std::optional<Vector2> referenceSize;
    std::unique_ptr<DrawList> list;
};

// Paints every canvas that is shown, for Graphics. The lists are good until the next call or frame.
std::vector<const DrawList*> CollectDrawLists(Scene& scene);

}  // namespace quor
