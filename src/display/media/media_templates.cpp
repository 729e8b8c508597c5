/*
 * Builds in code the object trees that serve as templates for the media views, and wires their
 * widgets to the components that drive them. The image, video, PDF and audio views are made to be
 * put below a parent, while the PDF viewer is a screen of its own over the others. Both PDF
 * variants share AddDocumentViewer. AddOverlayTemplates registers just the overlays by name, not
 * the four views.
 */
#include "display/media/media_templates.h"

#include "display/media/audio_controls.h"
#include "display/media/audio_view.h"
#include "display/media/image_view.h"
#include "display/media/pdf_view.h"
#include "display/media/video_frame.h"
#include "display/media/video_view.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/widgets/mask.h"
#include "ui/panels/kit.h"
#include "ui/panels/note_stack.h"
#include "ui/panels/simple_dialog.h"

namespace quor {
namespace {

using namespace kit;
using namespace theme;

// Halfway between the two, so that a document covers the screens and dialogs still cover the
// document. The two orders have to differ by at least 2 for this.
constexpr int kDocumentOrder = (kScreenOrder + kDialogOrder) / 2;
constexpr float kBarHeight = 4;
constexpr float kPlayButtonSize = 64;
constexpr float kCoverSize = 132;

// A track with a bar in it; returns the bar.
Image& ProgressBar(Node track, float radius) {
    track.Background(kText.WithAlpha(0.24f), radius).PassTouches();
    auto& bar = Box(track).Named("progressBar").Background(kAccent, radius).PassTouches().Get<Image>();
    // Empty until the component that is given the bar sets its progress.
    bar.fillAmount = 0;
    return bar;
}

// Makes a column into a page above a toolbar.
PdfViewer& AddDocumentViewer(Node column, GameObject& owner) {
    auto& viewer = owner.AddComponent<PdfViewer>();
    const Node page = Box(column).Named("page").Grow().Background(Color::Clear());
    // Cuts off what reaches beyond the page, such as an enlarged sheet.
    page->AddComponent<RectMask>();
    viewer.page = page->AddComponent<PdfPage>();
    Box(page).Background(Color::White()).As("sheet", viewer.page->sheet);
    // Without a picture the sheet would be an empty white rectangle.
    viewer.page->sheet->SetEnabled(false);

    const Node foot = Row(column).Height(kTouchTarget + kSpaceL).Align(anchor::kTop);
    const Node bar = Row(foot).Padding({kSpaceXS, 0}).Background(kSurfaceHigh, kRound).Border(kOutline);
    bar.As("toolbar", viewer.toolbar);
    IconButton(bar, "chevron_left").As("previousPageButton", viewer.previousPageButton);
    Label(bar, "", kLabel).Lines(1).Align(anchor::kCenter).Width(84).As("pageLabel", viewer.pageLabel);
    IconButton(bar, "chevron_right").As("nextPageButton", viewer.nextPageButton);
    Box(bar).Width(1).Height(kIconSize).Background(kOutline);
    IconButton(bar, "zoom_out").As("zoomOutButton", viewer.zoomOutButton);
    IconButton(bar, "zoom_in").As("zoomInButton", viewer.zoomInButton);
    return viewer;
}

void AddAudioControls(Node canvas, AudioSource& source) {
    // The component sits on the canvas and not on the card, because it shows and hides the card
    // itself, depending on whether the source has a clip.
    auto& controls = canvas->AddComponent<AudioControls>();
    controls.source = source;
    const Node card = DialogCard(canvas).As("card", controls.card).Hidden().Spacing(kSpaceS);
    Badge(Row(card).Align(anchor::kCenter).Padding({0, kSpaceS, 0, kSpaceXL}), "music_note", kCoverSize);
    controls.progressBar = ProgressBar(Box(card).Height(kBarHeight), kRound);

    const Node times = Row(card);
    Label(times, "", kCaption, kTextMuted).Grow().As("elapsedLabel", controls.elapsedLabel);
    Label(times, "", kCaption, kTextMuted).As("lengthLabel", controls.lengthLabel);

    const Node button = ActionButton(Row(card).Align(anchor::kCenter), "pause").Named("playButton");
    // The icon is kept because AudioControls switches it between pause and play with the state of
    // the source.
    controls.playIcon = button.Get<Icon>();
    button.Get<Button>().onClick.Add(controls, [&controls] { controls.TogglePlayback(); });
}

}  // namespace

void BuildImageView(GameObject& root) {
    auto& view = root.AddComponent<ImageView>();
    view.image = root.AddComponent<Image>();
    view.image->fit = ImageFit::Contain;
    view.image->rectTransform().Fill();
    // Needs the image to be set, and disables it until Show has a picture.
    view.CleanUp();
}

void BuildVideoView(GameObject& root) {
    auto& view = root.AddComponent<VideoView>();
    auto& controller = root.AddComponent<VideoController>();
    auto& frame = root.AddComponent<VideoFrame>();
    auto& player = root.AddComponent<VideoPlayer>();
    frame.rectTransform().Fill();
    view.image = root.AddComponent<Image>();
    view.videoPlayer = player;
    view.videoController = controller;
    controller.audioSource = root.AddComponent<AudioSource>();
    // The size of the video is known only once the player has prepared it. The casts matter: 1920
    // by 1080 gives about 1.78, where whole numbers would give 1.
    player.prepareCompleted.Add(frame, [&frame, &player] {
        frame.SetAspect(float(player.Info().width) / float(player.Info().height));
    });

    const Node track = Box(root).Pin(anchor::kBottom, {0, kBarHeight}).As("bar", frame.bar);
    // Stretches the track between the two bottom corners, as Pin gave it a width of 0.
    RectTransform::Of(track).SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
    controller.m_ProgressBar = ProgressBar(track, 0);

    ActionButton(root, "play_arrow")
        .Pin(anchor::kCenter, Vector2(kPlayButtonSize))
        .As("m_PlayButton", controller.m_PlayButton);
    // The button goes through the view's Play, not straight to the player or the controller.
    controller.m_PlayButton->onClick.Add(view, [&view] { view.Play(); });
}

void BuildPdfView(GameObject& root) {
    RectTransform::Of(root).Fill();
    root.AddComponent<PDFView>().pdfViewer = AddDocumentViewer(Column(root), root);
}

void BuildAudioView(GameObject& root) {
    auto& view = root.AddComponent<AudioView>();
    view.audioSource = root.AddComponent<AudioSource>();
    // The controls get a canvas of their own, hidden until ShowControls. The audio source is on
    // the root instead, so a sound can play while they stay unseen.
    const Node canvas = ScreenCanvas(root.CreateChild("controls"), 0).As("controls", view.controls).Hidden();
    AddAudioControls(canvas, *view.audioSource);
}

void BuildPdfViewer(GameObject& root) {
    const Node screen = Screen(ScreenCanvas(root, kDocumentOrder), "document");
    // Captures the object that root refers to, not the parameter, so it may be called after this
    // function has returned.
    const auto close = [&root] { root.Destroy(); };
    IconButton(AppBar(screen), "close").Named("closeButton").Get<Button>().onClick.Add(root, close);
    // A document that fails closes the whole overlay, just as the button does.
    AddDocumentViewer(screen, root).failed.Add(root, close);
}

bool CloseTopPdfViewer(const Scene& scene) {
    GameObject* top = nullptr;
    // Walks on to the last match, which is taken as the topmost. Only roots are looked at, so a
    // PDF view that a display has put below its spawn parent is not closed, although it has a
    // PdfViewer too.
    for (GameObject* root : scene.Roots()) {
        if (root->GetComponent<PdfViewer>()) top = root;
    }
    // One viewer goes per call; the result tells the caller whether there was one to close.
    if (top) top->Destroy();
    return top != nullptr;
}

// Has to run before one of these overlays is created by its name.
void AddOverlayTemplates(Resources& resources) {
    resources.Add(kPdfViewerTemplateName, BuildPdfViewer);
    resources.Add(SimpleDialog::kTemplateName, BuildSimpleDialog);
    resources.Add(NoteStack::kTemplateName, BuildNoteStack);
}

}  // namespace quor
