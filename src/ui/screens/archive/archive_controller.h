#pragma once

#include "display/roaming/roamview.h"
#include "platform/engine/game_object.h"

namespace quor {

// For a scene that shows archive entries without the scene root's mode switch.
class ArchiveController final : public Component {
public:
    void Init() {
        roamview->gameObject().SetActive(true);
        gameObject().SetActive(true);
    }

    Handle<Roamview> roamview;
};

}  // namespace quor
