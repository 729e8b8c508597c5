#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/engine/input.h"
#include "platform/widgets/selectable.h"

namespace quor {

// Text that the user edits. A tap gives it the keyboard and places the caret; a touch elsewhere
// takes the keyboard away, and the tab key hands it to the next field.
class InputField final : public Selectable {
public:
    InputField() { pressColor = Color::Clear(); }

    // The field that has the keyboard, or null.
    static InputField* Focused(Scene& scene);

    // `text` shows what is typed. It fills a parent with a mask, the viewport, in which it is moved
    // to keep the caret in sight. The placeholder shows while the field is empty.
    void SetParts(Text& text, Graphic* placeholder = nullptr);

    const std::string& GetText() const { return value; }
    // Raises onValueChanged when that is a change.
    void SetText(std::string_view text);

    bool IsFocused() const { return Focused(scene()) == this; }
    void Focus();
    void Blur();

    void OnPointerClick(const PointerEventData& pointer) override;

    // Set these before any text.
    bool multiline = false;
    bool password = false;  // shows a dot for each character

    Event<const std::string&> onValueChanged;
    Event<> onSubmit;  // the enter key in a single line

private:
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void Press(Key key);
    void Replace(std::size_t begin, std::size_t end, std::string_view typed);
    void FocusNext();
    void ShowValue();
    void PlaceCaret();

    std::string value;
    std::size_t caret = 0;  // a byte of `value` at which a character begins, or its end
    double caretMovedAt = 0;
    std::uint64_t focusedInFrame = 0;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    Handle<Image> caretImage;
};

}  // namespace quor
