#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "util/json/forward.h"

namespace quor {

// The entries that the user has found with a scanner. Every change is written at once, and throws
// Error when that fails. Main thread only.
class UserSettings {
public:
    // A missing or damaged file gives empty settings.
    static UserSettings ReadOrCreate(const std::string& path);

    bool UserHasAlreadyScannedContentEntry(const std::string& contentEntryId) const {
        return scanned.contains(contentEntryId);
    }
    void AddScannedContentEntry(const std::string& contentEntryId);
    void RemoveScannedContentEntry(const std::string& contentEntryId) {
        RemoveScannedContentEntries({contentEntryId});
    }
    // With a single write.
    void RemoveScannedContentEntries(const std::vector<std::string>& contentEntryIds);
    void Save() const;

    void Members(json::MemberTable& member);

private:
    std::vector<std::string> scannedContentEntries;  // in the order found
    std::unordered_set<std::string> scanned;
    std::string path;
};

}  // namespace quor
