/*
 * Places the news list in the menu and rebuilds it from what NewsService holds, after the client's
 * initialisation or a pull on the list.
 */
#include "features/news/news_controller.h"

#include "config/quor_client_handler.h"
#include "platform/core/errors.h"
#include "platform/engine/game_object.h"
#include "ui/language/localization_service.h"
#include "ui/screens/screen_parts.h"

namespace quor {

void NewsController::Init(QuorClientHandler& quorClientHandler) {
    // The service doubles as the mark that Init has run.
    if (newsService) return;
    gameObject().SetParent(&*scrollviewParent);
    transform().SetLocalScale(Vector3(1));
    gameObject().SetActive(true);

    const Handle self(*this);
    scrollViewHelper->Init([self] { self->OnRefreshNews().Detach(); });
    // Created before the subscription, so that the callback finds it however soon it runs.
    newsService = std::make_shared<NewsService>(quorClientHandler, daysOfValidity);
    quorClientHandler.SubscribeInitialized([self] { self->OnQuorClientInitialized(); });
    noEntryNote->SetText(LocalizationService::Instance().GetTranslatedText("NO_NEWS_AVAILABLE"));
}

Task<> NewsController::OnRefreshNews() {
    co_await Require(newsService).GetNews();
    // Clearing after the wait keeps the old list visible during the request. A fetch that was
    // skipped or failed rebuilds it from the held news.
    ClearList(*contentPanel);
    noEntryNote->gameObject().SetActive(newsService->NewsEntries().empty());
    for (const News& news : newsService->NewsEntries())
        newsEntryUIPrefab(*contentPanel).Setup(news.title, news.message, news.link);
}

}  // namespace quor
