/*
 * Passes the archive's requests on to the store, and turns entries whose group is not listed into
 * ungrouped ones, in memory only.
 */
#include "store/archive_service.h"

#include <unordered_set>

#include "store/asset_service.h"

namespace quor {

ContentEntryGroups ArchiveService::GetContentEntryGroups() const {
    return Store().GetAllNotEmptyContentEntryGroups();
}

ContentEntries ArchiveService::GetContentEntriesByGroupId(const std::optional<std::string>& groupId) const {
    return Store().GetAllFilteredContentEntriesByGroupId(groupId);
}

// An entry whose group is not listed could not be reached through any group. Without its id it
// turns up among the entries without a group. The records are shared through pointers, so the
// change is seen by all who hold them, although the method is const.
void ArchiveService::UngroupOrphanedContentEntries() const {
    std::unordered_set<std::string> listed;
    for (const ContentEntryGroupPtr& group : GetContentEntryGroups()) listed.insert(group->_id);
    for (const ContentEntryPtr& entry : Store().GetAllContentEntries()) {
        auto& groupId = entry->contentEntryGroupId;
        if (groupId && !listed.contains(*groupId)) groupId.reset();
    }
}

// The pointer is taken by value, so the coroutine keeps the entry alive while it is suspended.
Task<> ArchiveService::DeleteContentEntry(ContentEntryPtr entry) const {
    if (HasStore()) co_await Store().DeleteContentEntryAsync(std::move(entry));
}

Task<> ArchiveService::RemoveData(ContentEntryPtr entry) const {
    co_await Store().ClearContentEntryDataAsync(std::move(entry));
}

Task<Sprite> ArchiveService::GetContentEntryGroupImage(ContentEntryGroupPtr group) const {
    co_return Sprite(co_await Store().GetContentEntryGroupImage(std::move(group)));
}

}  // namespace quor
