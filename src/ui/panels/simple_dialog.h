#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/widgets/forward.h"

namespace quor {

// A blocking dialog with one or two buttons, for one use: a press destroys its object.
class SimpleDialog final : public Component {
public:
    static constexpr const char* kTemplateName = "SimpleDialogPrefab";
    using Callback = std::function<Task<>()>;

    // Shows the texts as they are. An empty `buttonB` leaves that button out; a missing one shows it
    // without a label. Ends once the first pressed button's callback has ended, also when that is
    // missing or fails; its error is logged.
    Task<> Open(std::string title, std::string message, std::string buttonA,
                std::optional<std::string> buttonB, Callback onButtonA, Callback onButtonB);

    void Show();
    void Hide();

    Handle<GameObject> _blockPanel;
    Handle<Text> _titleLabel, _messageLabel, _buttonALabel, _buttonBLabel;
    Handle<Button> _buttonA, _buttonB;

private:
    void Awake() override;
    Task<> OnButton(Callback callback);

    Callback _onButtonABehavior, _onButtonBBehavior;
    bool pressed = false;
    bool done = false;
};

// The template SimpleDialog::kTemplateName.
void BuildSimpleDialog(GameObject& root);

}  // namespace quor
