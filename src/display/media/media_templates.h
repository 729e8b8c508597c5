#pragma once

#include "platform/engine/forward.h"

// The templates of the viewers, for Instantiate; each puts its view component on the root.
namespace quor {

class Resources;

// These fill their parent, a rectangle on a screen canvas or on a canvas in the world. Their controls
// are in the theme's units, so the rectangle should be some 360 units wide.
void BuildImageView(GameObject& root);
void BuildVideoView(GameObject& root);
void BuildPdfView(GameObject& root);
// Needs no canvas: its controls, when asked for, lie over the screen.
void BuildAudioView(GameObject& root);

// A PdfViewer over the whole screen. Its close button, or a file that cannot be shown, destroys it.
inline constexpr const char* kPdfViewerTemplateName = "PDFViewer";
void BuildPdfViewer(GameObject& root);
// For the back key: closes the one that lies on top. False when none is open.
bool CloseTopPdfViewer(const Scene& scene);

// Adds the templates that graphs ask for by name: the PDF viewer, the dialog and the note stack.
void AddOverlayTemplates(Resources& resources);

}  // namespace quor
