/*
 * Declares the widget types by name, so that headers can point to them without including their
 * definitions.
 */
#pragma once

#include "platform/engine/forward.h"

namespace quor {

class Button;
class Canvas;
class CanvasGroup;
class EventSystem;
class Graphic;
class Icon;
class Image;
class InputField;
class LayoutElement;
class LayoutGroup;
class Painter;
class RectTransform;
class ScrollView;
class Text;
class Toggle;
class Widget;
struct Placement;

}  // namespace quor
