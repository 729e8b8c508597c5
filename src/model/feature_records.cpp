#include "model/feature_records.h"

#include "util/json/convert.h"

namespace quor {

void LegalNote::Members(json::MemberTable& member) {
    member("language", language);
    member("imprint", imprint);
    member("termsOfService", termsOfService);
    member("privacyPolicy", privacyPolicy);
}

void News::Members(json::MemberTable& member) {
    member("_id", _id);
    member("projectId", projectId);
    member("title", title);
    member("message", message);
    member("link", link);
    member("releaseDate", releaseDate);
    member("deleted", deleted);
}

void ContentEntryPair::Members(json::MemberTable& member) {
    member("id", id);
    member("puzzleId", puzzleId);
}

void Solution::Members(json::MemberTable& member) {
    member("logic", logic);
    member("eventType", eventType);
    member("eventParameter", eventParameter);
}

void Puzzle::Members(json::MemberTable& member) {
    member("_id", _id);
    member("projectId", projectId);
    member("title", title);
    member("contentEntries", contentEntries);
    member("solutions", solutions);
    member("condition", condition);
    member("description", description);
}

}  // namespace quor
