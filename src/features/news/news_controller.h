#pragma once

#include <memory>

#include "features/news/news_list_entry_ui.h"
#include "features/news/news_service.h"
#include "ui/panels/scroll_view_helper.h"
#include "ui/screens/forward.h"

namespace quor {

// The news in the main menu. It fetches them at the start and when the menu is pulled down.
class NewsController final : public Component {
public:
    // Once: moves its object into the menu and switches it on.
    void Init(QuorClientHandler& quorClientHandler);
    // Builds the list anew, also when nothing could be fetched.
    Task<> OnRefreshNews();

    Prefab<NewsListEntryUI> newsEntryUIPrefab;
    Handle<GameObject> scrollviewParent;  // a column, which gives the object its place and size
    Handle<GameObject> contentPanel;
    Handle<Text> noEntryNote;
    Handle<ScrollViewHelper> scrollViewHelper;
    int daysOfValidity = 50;

private:
    void OnQuorClientInitialized() { OnRefreshNews().Detach(); }

    std::shared_ptr<NewsService> newsService;
};

}  // namespace quor
