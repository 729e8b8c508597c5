#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

// The app's look: dark ink, so that camera and content shine, and one lime accent. Lengths are
// canvas units; a phone is 360 of them wide.
namespace quor::theme {

// Every screen is at least this large in units.
inline constexpr Vector2 kReferenceSize{360, 640};

// Canvases from back to front; content brings its own at 0.
inline constexpr int kScreenOrder = 100;
inline constexpr int kDialogOrder = 200;
inline constexpr int kNoteOrder = 300;

// Surfaces, from the lowest to the highest.
inline constexpr Color kBackground = Color::Rgb(0x0F1218);
inline constexpr Color kSurface = Color::Rgb(0x1A1F29);
inline constexpr Color kSurfaceHigh = Color::Rgb(0x252C39);
inline constexpr Color kOutline = Color::Rgb(0x353E4F);
// Behind controls that float over the camera or over content, and behind dialogs.
inline constexpr Color kGlass = kBackground.WithAlpha(0.72f);
inline constexpr Color kScrim = Color::Rgb(0x05070A, 0.72f);

inline constexpr Color kText = Color::Rgb(0xF2F4F8);
inline constexpr Color kTextMuted = Color::Rgb(0xA3ADBF);

inline constexpr Color kAccent = Color::Rgb(0xC9E030);
inline constexpr Color kOnAccent = Color::Rgb(0x161B04);
inline constexpr Color kAccentSoft = kAccent.WithAlpha(0.14f);
inline constexpr Color kError = Color::Rgb(0xFF8F87);
inline constexpr Color kErrorSoft = kError.WithAlpha(0.14f);
inline constexpr Color kPress = Color::White().WithAlpha(0.12f);
inline constexpr Color kPressOnAccent = Color::Black().WithAlpha(0.16f);

inline constexpr Shadow kShadow{Color::Black().WithAlpha(0.4f), 14, 6};

inline const TextStyle kDisplay{30, {.weight = Font::kBold}, 1.15f};
inline const TextStyle kHeadline{21, {.weight = Font::kSemiBold}, 1.25f};
inline const TextStyle kTitle{16, {.weight = Font::kSemiBold}, 1.3f};
inline const TextStyle kBody{15, {}, 1.45f};
inline const TextStyle kLabel{15, {.weight = Font::kSemiBold}, 1.25f};
inline const TextStyle kCaption{13, {}, 1.35f};

inline constexpr float kSpaceXS = 4, kSpaceS = 8, kSpaceM = 12, kSpaceL = 16, kSpaceXL = 24, kSpaceXXL = 32;
inline constexpr float kRadiusS = 10, kRadiusM = 16, kRadiusL = 24, kRound = 1000;

inline constexpr float kTouchTarget = 48;
inline constexpr float kIconSize = 24;
inline constexpr float kAppBarHeight = 64;
inline constexpr float kRowHeight = 56;
// On a tablet, pages and dialogs stay this narrow, in the middle.
inline constexpr float kPageWidth = 640;
inline constexpr float kDialogWidth = 400;

}  // namespace quor::theme
