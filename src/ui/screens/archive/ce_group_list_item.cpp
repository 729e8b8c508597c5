#include "ui/screens/archive/ce_group_list_item.h"

#include "model/content.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "scene/hello_ar_core.h"
#include "store/archive_service.h"
#include "ui/screens/ui_controller.h"

namespace quor {

void CEGroupListItem::Start() {
    detailsButton->onClick.Add(*this, [this] { OnDetails(); });
    toggleButton->onClick.Add(*this, [this] { OnToggle(); });
}

Task<> CEGroupListItem::Init(ContentEntryGroupPtr group, Handle<ArchiveService> archiveService,
                             Handle<HelloARCore> root, bool first) {
    SetExpanded(false);
    helloARCore = root;
    contentEntryGroup = group;
    detailsButton->gameObject().SetActive(!Require(group).description.empty());
    titleLabel->SetText(group->title);

    Sprite picture;
    try {
        picture = co_await archiveService->GetContentEntryGroupImage(group);
    } catch (...) {
        LogException();  // the title stands in
    }
    if (IsDestroyed()) co_return;
    titleImage->gameObject().SetActive(bool(picture));
    titleLabel->gameObject().SetActive(!picture);
    titleImage->sprite = std::move(picture);
    if (first) SetExpanded(true);
}

void CEGroupListItem::OnToggle() {
    SetExpanded(!contentList->ActiveSelf());
}

void CEGroupListItem::SetExpanded(bool expanded) {
    contentList->SetActive(expanded);
    toggleImage->transform().SetLocalEulerAngles({0, 0, expanded ? 180 : 0});
}

void CEGroupListItem::OnDetails() {
    const ContentEntryGroup& group = Require(contentEntryGroup);
    helloARCore->uiController->ShowNote(group.title, group.description);
}

}  // namespace quor
