#include "ui/screens/archive/content_entry_list_item.h"

#include "display/thumbnails/thumbnail_generator.h"
#include "model/content.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace quor {

Task<> ContentEntryListItem::Init(ContentEntryPtr entry, Handle<ThumbnailGenerator> thumbnailGenerator,
                                  Callback playCallback, Callback contextMenuButtonCallback) {
    contentEntry = entry;
    nameLabel->SetText(Require(entry).name);

    Sprite thumbnail;
    try {
        thumbnail = co_await thumbnailGenerator->GetThumbnail(entry);
    } catch (...) {
        LogException();  // the entry is playable without a picture
    }
    if (IsDestroyed()) co_return;
    icon->SetEnabled(bool(thumbnail));
    icon->sprite = std::move(thumbnail);
    Wire(*button, std::move(playCallback));
    Wire(*contextMenuButton, std::move(contextMenuButtonCallback));
}

void ContentEntryListItem::Wire(Button& target, Callback callback) {
    target.interactable = true;
    target.onClick.Clear();
    if (callback) target.onClick.Add(*this, [this, callback = std::move(callback)] { callback(*this); });
}

}  // namespace quor
