/*
 * Keeps one page's picture sharp and in place. LateUpdate works out each frame how many pixels the
 * page needs and, when that differs from the last rendering and none is under way, has Render draw
 * it on a worker. Drags and pinches only change pan and zoom, and PlaceSheet at once stretches the
 * picture there is to match. PlaceSheet also keeps pan within bounds, so whatever changes zoom,
 * pan or the sprite must call it afterwards.
 */
#include "display/media/pdf_page.h"

#include <algorithm>
#include <cmath>

#include "platform/core/completion.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/hit_test.h"
#include "platform/widgets/image.h"
#include "platform/widgets/placement.h"

namespace quor {
namespace {

constexpr float kMargin = 12;
// In the object's own units, as Between returns them, not in screen pixels.
constexpr float kShortestSwipe = 48;

int WholePixels(float length) {
    // A length under 1 gives 0, for which LateUpdate renders nothing.
    return length >= 1 ? int(std::min(std::round(length), float(PdfDocument::kLongestSide))) : 0;
}

}  // namespace

void PdfPage::Show(std::shared_ptr<PdfDocument> newDocument, int pageIndex) {
    if (newDocument == document && pageIndex == index) return;
    // Within one document the old page's picture stays until the new one is ready. For another
    // document `rendered` is reset too, or page 0 at an unchanged size would pass for already
    // rendered.
    if (newDocument != document) {
        rendering.Cancel();
        rendered = {};
        sheet->sprite = {};
    }
    document = std::move(newDocument);
    index = pageIndex;
    SetZoom(1);
}

void PdfPage::SetZoom(float value, Vector2 about) {
    // Put this way round, the test turns away NaN as well as zero and negative values.
    if (!(value > 0)) return;
    // Steps out and back in must end at exactly 1.
    const float before = std::exchange(zoom, value < 1.001f ? 1 : std::min(value, kMostZoom));
    // With `about` at 100, pan 0 and zoom going from 1 to 2, pan becomes 100 - 100 * 2 = -100: the
    // point, now 200 from the sheet's centre, is still at 100. PlaceSheet may then shift it to
    // keep within bounds.
    pan = about + (pan - about) * (zoom / before);
    PlaceSheet();
}

Vector2 PdfPage::Between(Vector2 fromScreen, Vector2 toScreen) const {
    const auto from = ScreenToLocal(rectTransform(), fromScreen),
               to = ScreenToLocal(rectTransform(), toScreen);
    return from && to ? *to - *from : Vector2();
}

void PdfPage::OnDrag(const PointerEventData& pointer) {
    // Each finger of a pinch drags too.
    const auto fingers = std::max<std::size_t>(1, Engine::Current().input.Touches().size());
    // When two fingers both move by 10, each adds 5, so the page moves by 10 and not by 20.
    pan += Between(pointer.position - pointer.delta, pointer.position) / float(fingers);
    PlaceSheet();
}

void PdfPage::OnEndDrag(const PointerEventData& pointer) {
    const Vector2 way = Between(pointer.pressPosition, pointer.position);
    // A way of (-60, 20) turns the page, but (-60, 80) is too steep and (-40, 0) too short.
    if (zoom > 1 || pinched || std::abs(way.x) < std::max(kShortestSwipe, std::abs(way.y))) return;
    swiped(way.x < 0 ? 1 : -1);
}

void PdfPage::FollowPinch() {
    const std::vector<Touch>& touches = Engine::Current().input.Touches();
    // Stays set while one finger of a pinch is still down, so that lifting it last does not count
    // as a swipe.
    pinched = touches.size() >= 2 || (pinched && !touches.empty());
    if (touches.size() != 2) return;
    const Vector2 middle = (touches[0].position + touches[1].position) / 2.0f;
    const GameObject* hit = HitTest(scene(), middle).object;
    const auto about = ScreenToLocal(rectTransform(), middle);
    // A pinch over something else that covers the page is left alone.
    if (!hit || !hit->IsChildOf(gameObject()) || !about) return;
    const Vector2 reach = touches[0].position - touches[1].position;
    // Taking back each finger's last step gives the earlier distance: 200 apart now, after 25
    // outwards each, was 150, so the zoom grows by a third.
    const float before = glm::length(reach - touches[0].deltaPosition + touches[1].deltaPosition);
    if (before >= 1) SetZoom(zoom * glm::length(reach) / before, *about);
}

Vector2 PdfPage::Room() const {
    return glm::max(rectTransform().Size() - 2 * kMargin, Vector2(0));
}

float PdfPage::PixelsPerUnit() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return 1;
    const Matrix4 toList = PlacementOf(rectTransform(), *canvas).toList;
    // The first column is where one unit to the right ends up, so its length is the canvas's
    // scale.
    if (canvas->mode != RenderMode::WorldSpace) return glm::length(Vector2(toList[0]));

    // In the world the size changes with every frame, so the picture only ever grows, and in big steps.
    const auto center = canvas->ToScreen(MultiplyPoint(toList, {}));
    const auto beside = canvas->ToScreen(MultiplyPoint(toList, kRight));
    const float seen = center && beside ? std::clamp(glm::distance(*center, *beside), 1.0f, 8.0f) : 1;
    // Rounds up to 1, 2, 4 or 8 and never falls below the value kept from earlier frames: 2.3
    // gives 4, and a later 1.5 leaves it at 4.
    return std::max(pixelsPerUnit, std::exp2(std::ceil(std::log2(seen))));
}

void PdfPage::LateUpdate() {
    if (!document) return;
    FollowPinch();
    pixelsPerUnit = PixelsPerUnit();
    const Vector2 pixels = Room() * zoom * pixelsPerUnit;
    const Request wanted{index, WholePixels(pixels.x), WholePixels(pixels.y)};
    // Sizes that come up during a rendering are not queued; the first frame after it asks for
    // whatever is wanted by then.
    if (wanted != rendered && wanted.width > 0 && wanted.height > 0 && rendering.IsDone()) {
        rendering = Render(wanted);
    }
}

Task<> PdfPage::Render(Request request) {
    std::shared_ptr<Texture> picture;
    try {
        // The worker's own share keeps the document alive if Show replaces it meanwhile.
        picture = co_await RunOnWorker([document = document, request] {
            return std::make_shared<Texture>(
                document->RenderPage(request.pageIndex, request.width, request.height));
        });
        picture->wrapU = picture->wrapV = TextureWrap::Clamp;
    } catch (const std::exception&) {
        LogException();
    }
    // Noted after a failure too, or the same request would start again every frame.
    rendered = request;
    sheet->sprite = Sprite(picture);
    PlaceSheet();
}

void PdfPage::PlaceSheet() {
    sheet->SetEnabled(bool(sheet->sprite));
    if (!sheet->sprite) return;
    const Vector2 picture = sheet->sprite.rect.size, room = Room();
    Vector2 size = picture * zoom * std::min(room.x / picture.x, room.y / picture.y);
    // A picture that was rendered for this size is shown pixel for pixel, despite its rounding.
    if (glm::distance(size * pixelsPerUnit, picture) < 2) size = picture / pixelsPerUnit;
    // A sheet 500 wide in a room of 300 may move 100 either way; one that fits has no slack and
    // stays centred.
    const Vector2 slack = glm::max((size - room) / 2.0f, Vector2(0));
    pan = glm::clamp(pan, -slack, slack);
    sheet->rectTransform().Pin(anchor::kCenter, size, pan);
}

}  // namespace quor
