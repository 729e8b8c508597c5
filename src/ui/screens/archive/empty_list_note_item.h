#pragma once

#include <string>

#include "platform/widgets/text.h"

namespace quor {

// A row for a list that has nothing else to show.
class EmptyListNoteItem final : public Component {
public:
    void Setup(std::string text) { title->SetText(std::move(text)); }

    Handle<Text> title;
};

}  // namespace quor
