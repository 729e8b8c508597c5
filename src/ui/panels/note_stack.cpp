#include "ui/panels/note_stack.h"

#include "platform/engine/engine.h"
#include "platform/widgets/mask.h"
#include "ui/panels/kit.h"

namespace quor {
namespace {

constexpr int kMostCharacters = 15000;

// Where the last `count` characters of a UTF-8 text begin.
std::size_t StartOfLast(const std::string& text, int count) {
    std::size_t start = text.size();
    while (start > 0 && count > 0) count -= (text[--start] & 0xC0) != 0x80;
    return start;
}

}  // namespace

void BuildNoteStack(GameObject& root) {
    using namespace kit;
    using namespace theme;
    // Clear of the bars at the top and of the controls at the bottom of a viewer.
    const Node area = Column(ScreenCanvas(root, kNoteOrder))
                          .Padding({kSpaceXL, 4 * kAppBarHeight, kSpaceXL, 2 * kRowHeight})
                          .Align(anchor::kBottom);
    const Node card = Column(area).MaxWidth(kDialogWidth).Align(anchor::kBottom);
    card.Background(kSurfaceHigh, kRadiusM).Border(kOutline).Raised().PassTouches();
    // The text ends in a line break; the empty line behind it is left hanging out of the card.
    card.Padding({kSpaceL, kSpaceM, kSpaceL, kSpaceM - kBody.size * kBody.lineHeight});
    card->AddComponent<RectMask>();
    // When room runs out, the oldest notes leave at the top.
    const Node label = Label(card, "").MinHeight(0).Align(anchor::kBottom);
    label.As("_noteLabel", root.AddComponent<NoteStack>()._noteLabel);
}

void NoteStack::Add(std::string message, float time) {
    _notes.push_back({std::move(message), Engine::Current().Time().time + time});
    _UpdateLabel();
}

void NoteStack::Update() {
    const double now = Engine::Current().Time().time;
    const auto expired = std::erase_if(_notes, [now](const NoteEntry& note) { return note.time < now; });
    if (_notes.empty()) return _Close();
    if (expired > 0) _UpdateLabel();
}

void NoteStack::_UpdateLabel() {
    // From the newest back, so that a graph that notes in a loop does not pay for what is cut off.
    auto first = _notes.end();
    for (std::size_t bytes = 0; first != _notes.begin() && bytes <= 4 * kMostCharacters;) {
        bytes += (--first)->message.size() + 1;
    }
    std::string text;
    for (; first != _notes.end(); ++first) (text += first->message) += '\n';
    const std::size_t start = StartOfLast(text, kMostCharacters);
    _noteLabel->SetText(start > 0 ? "..." + text.substr(start) : text);
}

void NoteStack::_Close() {
    // Switched off, it is not found by a note that comes later in this frame and would go with it.
    gameObject().SetActive(false);
    gameObject().Destroy();
}

}  // namespace quor
