#pragma once

#include <optional>
#include <string>

#include "platform/engine/texture.h"
#include "store/store_access.h"

namespace quor {

// The archive screen's view of the store.
class ArchiveService : public StoreAccess {
public:
    // Only what the archive may show. No id gives the entries without a group.
    ContentEntryGroups GetContentEntryGroups() const;
    ContentEntries GetContentEntriesByGroupId(const std::optional<std::string>& groupId) const;
    // Takes the group id from every entry whose group is not among those above.
    void UngroupOrphanedContentEntries() const;

    // Removes the entry's files and its scanned mark; does nothing before Initialize.
    Task<> DeleteContentEntry(ContentEntryPtr entry) const;
    // Removes only its files.
    Task<> RemoveData(ContentEntryPtr entry) const;
    Task<Sprite> GetContentEntryGroupImage(ContentEntryGroupPtr group) const;
};

}  // namespace quor
