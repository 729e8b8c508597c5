/*
 * Builds the view for scanning a QR code: the camera's picture at the back, a frame to aim with, a
 * bar with a way out, and messages at the bottom. The QRScanner sits on the preview and gets
 * handles to the picture and the hints, while the screen gets the view's group.
 */
#include "app/entry/entry_parts.h"
#include "app/screens/camera_parts.h"
#include "ui/screens/entry/qr_scanner.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

constexpr float kFrameSize = 248;

// A hint together with a button that calls OnScan() again, in one column, so that the scanner
// shows or hides both through one handle.
Node Rejection(Node messages, LogInScreen& screen) {
    const Node rejection = Column(messages, kSpaceM).MaxWidth(kDialogWidth);
    Hint(rejection, "error_outline", "QR_REJECTED", kError);
    OnTap(FilledButton(rejection, "QR_SCAN_AGAIN", "refresh").Named("scanAgainButton"), screen,
          [&screen] { screen.OnScan(); });
    return rejection;
}

}  // namespace

void BuildScanView(Node canvas, LogInScreen& screen) {
    const Node view = Screen(canvas, {}).As("scanGroup", screen.scanGroup);
    // Made invisible and deaf to touches instead of switched off, so the view lies over the other
    // panels without blocking them until the screen turns both settings round.
    screen.scanGroup->SetAlpha(0);
    screen.scanGroup->blocksRaycasts = false;

    const Node preview = Picture(view, 0).Fill();
    auto& scanner = preview->AddComponent<QRScanner>();
    preview.As("webCamImage", scanner.webCamImage);
    // The scanner and the screen each keep a handle to the other, so both have to be set.
    scanner.screen = screen;
    screen.scanner = scanner;
    Box(view)
        .Named("Frame")
        .Pin(anchor::kCenter, Vector2(kFrameSize))
        .Background(Color::Clear(), kRadiusL)
        .Border(kAccent, 3);

    const Node bar = CameraAppBar(view);
    OnTap(GlassButton(bar, "arrow_back").Named("endScanButton"), screen, [&screen] { screen.OnEndScan(); });
    AppBarTitle(bar, "QR_TITLE");
    // Pushes the messages down to the lower edge, clear of the frame.
    Spacer(view);

    const Node messages = Column(view).Padding({kSpaceL, 0, kSpaceL, kSpaceXXL}).Hug();
    Hint(messages, "qr_code_2", "QR_HINT").As("aimHint", scanner.aimHint);
    Hint(messages, "videocam_off", "CAMERA_PROBLEM", kError)
        .As("cameraProblemHint", scanner.cameraProblemHint);
    Rejection(messages, screen).As("rejectedHint", scanner.rejectedHint);
}

}  // namespace quor
