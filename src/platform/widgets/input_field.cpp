/*
 * Edits a line or block of UTF-8 text with the keyboard. The scene's shared KeyboardFocus names
 * the one field that gets the keys; its Update passes them to Press or Replace, and all edits of
 * the value go through Replace, which also sets the caret, refreshes the shown text and reports
 * the change. LateUpdate then places the caret and scrolls the text. The caret is a byte index
 * into the value and must stay at the start of a character.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/hit_test.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace quor {
namespace {

constexpr std::string_view kDot = "\u2022";
constexpr float kCaretWidth = 1.5f;
constexpr double kBlinkSeconds = 1.06;

// One per scene, so giving a field the focus takes it from the former one.
struct KeyboardFocus {
    Handle<InputField> field;
};

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of the two bytes of "é", C3
// begins a character and A9 does not.
bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

std::size_t CountCharacters(std::string_view text) {
    return std::size_t(std::ranges::count_if(text, BeginsCharacter));
}

// Steps back over one whole character; at 0 it stays there, so Backspace at the start removes
// nothing.
std::size_t Before(std::string_view text, std::size_t index) {
    while (index > 0 && !BeginsCharacter(text[--index])) continue;
    return index;
}

// Steps forward over one whole character and stops at the end of the text.
std::size_t After(std::string_view text, std::size_t index) {
    while (index < text.size() && ++index < text.size() && !BeginsCharacter(text[index])) continue;
    return index;
}

}  // namespace

InputField* InputField::Focused(Scene& scene) {
    return scene.Shared<KeyboardFocus>().field.Get();
}

void InputField::SetParts(Text& text, Graphic* emptyHint) {
    textComponent = text;
    placeholder = emptyHint;
    text.SetRichText(false);
    // A child of the text's object, so it moves along when PlaceCaret scrolls the text.
    caretImage = CreateRectChild(text.gameObject(), "Caret").AddComponent<Image>(Color::Clear());
    caretImage->raycastTarget = false;
    ShowValue();
}

void InputField::SetText(std::string_view text) {
    // Goes the way of typed text: control characters are dropped, the caret ends up behind it, and
    // onValueChanged is called if the value differs.
    Replace(0, value.size(), text);
}

void InputField::Focus() {
    scene().Shared<KeyboardFocus>().field = this;
    caret = value.size();
    caretMovedAt = Engine::Current().Time().time;
}

void InputField::Blur() {
    if (IsFocused()) scene().Shared<KeyboardFocus>().field = nullptr;
}

void InputField::OnDisable() {
    Blur();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(const PointerEventData& pointer) {
    if (!IsInteractable()) return;
    Focus();
    // Focus has put the caret at the end, and there it stays for a password, since an index into
    // the dots is not one into the value.
    if (!textComponent || password) return;
    if (const auto point = ScreenToLocal(textComponent->rectTransform(), pointer.position))
        caret = std::min(textComponent->IndexAt(*point), value.size());
}

void InputField::Update() {
    // When Tab moves the focus to a field whose Update comes later in the frame, focusedInFrame
    // keeps that field from handling the same strokes again.
    const Engine& engine = Engine::Current();
    // The keys of a frame are all handled here, also those that follow a tab, and so only once.
    if (!IsFocused() || focusedInFrame == engine.Time().frameCount) return;
    for (const KeyStroke& stroke : engine.input.KeyStrokes()) {
        // Looked up for each stroke, because Tab, Back or a callback may have moved or dropped the
        // focus. The strokes after a Tab go to the new field.
        InputField* field = Focused(scene());
        if (!field || !field->IsInteractable()) return;
        // Restarts the blinking, so the caret is lit while one types.
        field->caretMovedAt = engine.Time().time;
        if (const Key* key = std::get_if<Key>(&stroke)) {
            field->Press(*key);
        } else {
            field->Replace(field->caret, field->caret, std::get<std::string>(stroke));
        }
    }
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace:
            return Replace(Before(value, caret), caret, {});
        case Key::Delete:
            return Replace(caret, After(value, caret), {});
        case Key::Left:
        case Key::Right:
            caret = key == Key::Left ? Before(value, caret) : After(value, caret);
            return;
        case Key::Home:
        case Key::End:
            caret = key == Key::Home ? 0 : value.size();
            return;
        case Key::Enter:
            return multiline ? Replace(caret, caret, "\n") : onSubmit();
        case Key::Tab:
            return FocusNext();
        case Key::Back:
            return Blur();
    }
}

// Puts the typed text in place of the bytes from begin to end, which must both lie at character
// bounds. With "abc", inserting "x" at 1 gives "axbc" and leaves the caret at 2.
void InputField::Replace(std::size_t begin, std::size_t end, std::string_view typed) {
    std::string clean = ToValidUtf8(typed);
    // Bytes of longer characters are negative where char is signed, and must not be taken for
    // control characters.
    std::erase_if(clean, [&](char byte) { return byte >= 0 && byte < ' ' && !(multiline && byte == '\n'); });
    const bool changes = value.compare(begin, end - begin, clean) != 0;
    value.replace(begin, end - begin, clean);
    caret = begin + clean.size();
    ShowValue();
    // Called last, when value, caret and shown text agree. It gets a copy, so a callback may call
    // SetText without changing the string it was given.
    if (changes) onValueChanged(std::string(value));
}

void InputField::FocusNext() {
    std::vector<InputField*> fields = scene().FindObjectsOfType<InputField>();
    std::erase_if(fields,
                  [](const InputField* field) { return !field->Enabled() || !field->IsInteractable(); });
    // Wraps round from the last field to the first; a lone field gets the focus again.
    const auto next = std::size_t(std::ranges::find(fields, this) - fields.begin()) + 1;
    InputField& field = *fields.at(next % fields.size());
    field.Focus();
    field.focusedInFrame = Engine::Current().Time().frameCount;
}

void InputField::ShowValue() {
    if (placeholder) placeholder->SetEnabled(value.empty());
    if (!textComponent) return;
    std::string dots;
    // One dot per character, not per byte.
    for (std::size_t i = password ? CountCharacters(value) : 0; i > 0; --i) dots += kDot;
    textComponent->SetText(password ? dots : value);
}

void InputField::LateUpdate() {
    if (!textComponent || !caretImage) return;
    if (IsFocused()) return PlaceCaret();
    caretImage->color = Color::Clear();
}

void InputField::PlaceCaret() {
    RectTransform& rect = textComponent->rectTransform();
    // CaretAt wants an index into the shown text. In a password "éa" with the caret at byte 2, one
    // character lies before it, so the index is 3, the bytes of one dot.
    const std::size_t shown =
        password ? CountCharacters(std::string_view(value).substr(0, caret)) * kDot.size() : caret;
    Rect box = textComponent->CaretAt(shown);
    box.size.x = kCaretWidth;
    const Vector2 corner = box.position - rect.LocalRect().position;
    caretImage->rectTransform().Pin(anchor::kBottomLeft, box.size, corner);
    // Lit for the first 0.53 seconds after the caret moved, then dark for as long.
    const bool lit =
        std::fmod(Engine::Current().Time().time - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    caretImage->color = lit ? textComponent->color : Color::Clear();

    // The text moves no further than it must for the caret to be seen, and back as it gets shorter.
    const LayoutAxis axis = multiline ? kVertical : kHorizontal;
    const Rect all = textComponent->TextBox();
    const float start = (all.position - rect.LocalRect().position)[axis], room = rect.Size()[axis];
    Vector2 shift = rect.AnchoredPosition();
    // Keeps the text from leaving more room empty than it must. With a room of 100, a start of 0
    // and a text 150 wide, the shift stays between -51.5 and 0, the 1.5 being room for a caret at
    // the end.
    shift[axis] = std::clamp(shift[axis], std::min(0.0f, room - start - all.size[axis] - kCaretWidth),
                             std::max(0.0f, -start));
    // Then the caret is brought into view: at 120 in that room the shift must be between -120 and
    // -21.5. The lower bound is applied last, so the caret's near edge wins if both do not fit.
    shift[axis] = std::max(std::min(shift[axis], room - corner[axis] - box.size[axis]), -corner[axis]);
    rect.SetAnchoredPosition(shift);
}

}  // namespace quor
