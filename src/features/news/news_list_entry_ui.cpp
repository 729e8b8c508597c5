/*
 * Fills one list entry and handles its clicks. The handlers read the current link and message when
 * clicked, so a repeated Setup needs no new wiring.
 */
#include "features/news/news_list_entry_ui.h"

#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace quor {

void NewsListEntryUI::Setup(std::string titleText, std::string messageText, std::string link) {
    linkButton->gameObject().SetActive(!link.empty());
    // Without a message there is nothing to unfold, so the arrow is hidden and OnExpandToggle does
    // nothing.
    toggleImage->SetActive(!messageText.empty());
    title->SetText(std::move(titleText));
    message->SetText(std::move(messageText));
    _link = std::move(link);
    Expand(false);

    // The exchange returns the old flag, so the handlers are added on the first call and not
    // doubled later.
    if (std::exchange(wired, true)) return;
    linkButton->onClick.Add(*this, [this] { OnClickedLink(); });
    expandToggle->onClick.Add(*this, [this] { OnExpandToggle(); });
}

void NewsListEntryUI::OnExpandToggle() {
    if (!message->GetText().empty()) Expand(!message->gameObject().ActiveSelf());
}

void NewsListEntryUI::Expand(bool expanded) {
    message->gameObject().SetActive(expanded);
    toggleImage->transform().SetLocalEulerAngles({0, 0, expanded ? 180 : 0});
}

void NewsListEntryUI::OnClickedLink() const {
    Engine::Current().device.Get<UrlOpener>().Open(_link);
}

}  // namespace quor
