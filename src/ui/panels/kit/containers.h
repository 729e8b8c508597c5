#pragma once

#include "platform/widgets/canvas_group.h"
#include "platform/widgets/scroll_view.h"
#include "ui/panels/kit/node.h"

namespace quor::kit {

// Makes `object` an overlay canvas in the theme's units.
Node ScreenCanvas(GameObject& object, int sortingOrder = theme::kScreenOrder);

// A bare rectangle.
Node Box(Node parent);
// Children from the top, stretched to its width.
Node Column(Node parent, float spacing = 0);
// Children from the left, each centred in its height.
Node Row(Node parent, float spacing = 0);
// Children one over the other, stretched to its size; smaller ones are centred.
Node Stack(Node parent);

// Fills its parent and has a CanvasGroup, for a BaseGUI. It is see-through and takes no touches.
Node Layer(Node parent, std::string name);
// A layer that is a column: see-through for over the camera, or on the background colour.
Node CameraScreen(Node parent, std::string name);
Node Screen(Node parent, std::string name);

// A row for icon buttons and a title. Over the camera it has a shade instead of a background.
Node AppBar(Node parent);
Node CameraAppBar(Node parent);
Node AppBarTitle(Node bar, std::string id);

// A padded column on a rounded surface.
Node Card(Node parent);

struct ScrollParts {
    Node view;     // has the ScrollView
    Node content;  // a column
};
// As high as its content while there is room.
ScrollParts ScrollArea(Node parent);
// The page of a screen: it takes the room that is left, is padded, and is narrow on a tablet.
ScrollParts ScrollList(Node parent);

// Darkens and covers all of its parent; it has a Button.
Node Scrim(Node parent);
// A card in the middle of its parent, as high as its content while there is room; put it after a scrim.
Node DialogCard(Node parent);
// The same at the bottom edge.
Node BottomSheet(Node parent);

}  // namespace quor::kit
