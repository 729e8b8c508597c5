/*
 * Keeps the scanned ids twice: the list holds their order and is what gets written, the set
 * answers lookups and keeps out duplicates. Every change must update both before Save.
 */
#include "store/user_settings.h"

#include "util/file_persistence_handler.h"

namespace quor {

UserSettings UserSettings::ReadOrCreate(const std::string& path) {
    UserSettings settings;
    FilePersistenceHandler<UserSettings>(path).TryLoad(settings);
    settings.path = path;
    // Rebuilds both from the loaded list, dropping repeats: a, b, a becomes a, b.
    for (std::string& id : std::exchange(settings.scannedContentEntries, {}))
        if (settings.scanned.insert(id).second) settings.scannedContentEntries.push_back(std::move(id));
    return settings;
}

void UserSettings::AddScannedContentEntry(const std::string& contentEntryId) {
    if (scanned.insert(contentEntryId).second) scannedContentEntries.push_back(contentEntryId);
    Save();
}

void UserSettings::RemoveScannedContentEntries(const std::vector<std::string>& contentEntryIds) {
    for (const std::string& id : contentEntryIds) scanned.erase(id);
    // The set must already be reduced here, since it decides which ids stay in the list.
    std::erase_if(scannedContentEntries, [&](const std::string& id) { return !scanned.contains(id); });
    Save();
}

void UserSettings::Save() const {
    FilePersistenceHandler<UserSettings>(path).TryPersist(*this);
}

void UserSettings::Members(json::MemberTable& member) {
    member("scannedContentEntries", scannedContentEntries);
}

}  // namespace quor
