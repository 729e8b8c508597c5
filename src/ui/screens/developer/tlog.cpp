#include "ui/screens/developer/tlog.h"

#include "model/dev_mode.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "ui/screens/screen_parts.h"

namespace quor {
namespace {

std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool beginsCharacter = (utf8[i] & 0xC0) != 0x80;
        if (beginsCharacter && count-- == 0) return utf8.substr(0, i);
    }
    return utf8;
}

}  // namespace

Tlog* Tlog::Instance() {
    Scene& scene = Engine::Current().scene();
    auto& _instance = scene.Shared<Handle<Tlog>>();
    if (_instance) return _instance.Get();
    _instance = scene.FindObjectOfType<Tlog>(Inactive::Include);
    if (!_instance) {
        LogError("no Tlog found!");
    } else if (DEV_MODE) {
        _instance->gameObject().SetActive(true);
    }
    return _instance.Get();
}

void Tlog::Start() {
    toggleButton->onClick.Add(*this, [this] { scrollView->SetActive(!scrollView->ActiveInHierarchy()); });
    clearButton->onClick.Add(*this, [this] { Cleanup(); });
    scrollView->SetActive(false);
    if (!DEV_MODE) gameObject().SetActive(false);
}

void Tlog::Log(std::string_view msg, std::string_view color) {
    tlogEntryPrefab(*contentList)
        .SetLabel(fmt::format("<color={}>{}</color>", color, FirstCharacters(msg, kMaxCharacters)));
}

void Tlog::Cleanup() {
    ClearList(*contentList);
}

}  // namespace quor
