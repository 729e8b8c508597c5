#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/forward.h"

namespace quor {

// Short notes that each show for a while. It destroys its object when it has none.
class NoteStack final : public Component {
public:
    static constexpr const char* kTemplateName = "NoteStackPrefab";

    // For that many seconds of game time.
    void Add(std::string message, float time);

    Handle<Text> _noteLabel;

private:
    struct NoteEntry {
        std::string message;
        double time = 0;  // when it expires
    };

    void Update() override;
    void _UpdateLabel();
    void _Close();

    std::vector<NoteEntry> _notes;
};

// The template NoteStack::kTemplateName.
void BuildNoteStack(GameObject& root);

}  // namespace quor
