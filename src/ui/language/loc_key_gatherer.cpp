/*
 * Gathers one line per text, such as "some.id": "", and logs them together; an id used by two
 * texts appears twice.
 */
#include "ui/language/loc_key_gatherer.h"

#include "platform/core/log.h"
#include "ui/language/localization_text.h"

namespace quor {

void LocKeyGatherer::Awake() {
    std::string skeleton;
    for (const LocalizationText* text : gameObject().GetComponentsInChildren<LocalizationText>())
        skeleton += fmt::format("\"{}\": \"\",\n", text->TextID());
    LogInfo("###################################################### All-Keys:\n\n{}", skeleton);
}

}  // namespace quor
