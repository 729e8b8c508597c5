#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/platform_type.h"
#include "util/json/forward.h"

namespace quor {

// Base of the nodes of a server-described UI, whose classes ui/described registers.
class UINodeRecord : public json::Polymorphic {
protected:
    UINodeRecord() = default;
};

// One described UI of an asset pack.
struct AssetPackUI {
    std::string _id;
    std::string name;
    std::shared_ptr<UINodeRecord> uiComponents;  // may be null
    std::string contentEntryId;
    std::string assetPackId;
    std::string creatorId;
    std::vector<PlatformType> platforms;

    void Members(json::MemberTable& member);
};

}  // namespace quor
