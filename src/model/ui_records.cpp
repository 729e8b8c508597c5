/*
 * Binds the fields of AssetPackUI to JSON members; each key is spelled exactly like its field, the
 * underscore of `_id` included.
 */
#include "model/ui_records.h"

#include "util/json/convert.h"

namespace quor {

void AssetPackUI::Members(json::MemberTable& member) {
    member("_id", _id);
    member("name", name);
    member("uiComponents", uiComponents);
    member("contentEntryId", contentEntryId);
    member("assetPackId", assetPackId);
    member("creatorId", creatorId);
    member.Array("platforms", platforms);
}

}  // namespace quor
