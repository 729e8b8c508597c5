/*
 * Forwards each request to the asset service that Initialize stored. All of them go through Store,
 * which checks the pointer on every call.
 */
#include "store/store_access.h"

#include "platform/core/errors.h"
#include "store/asset_service.h"

namespace quor {

void StoreAccess::Initialize(AssetService& assetService) {
    // The service must already be owned by a shared pointer, or this throws. The component then
    // shares ownership and keeps the service alive.
    store = assetService.shared_from_this();
}

bool StoreAccess::IsEntryFullyDownloaded(const ContentEntryPtr& entry) const {
    return Store().IsFullyDownloaded(entry);
}

Task<> StoreAccess::UpdateEntry(ContentEntryPtr entry, BusyHold progress) const {
    co_await Store().UpdateContentEntry(std::move(entry), std::move(progress));
}

Task<> StoreAccess::UpdateAsset(AssetPtr asset, BusyHold progress) const {
    co_await Store().UpdateAssetFile(std::move(asset), std::move(progress));
}

AssetPackPtr StoreAccess::AssetPack(const ContentEntryPtr& entry) const {
    return Store().GetRootAssetPack(entry);
}

AssetPtr StoreAccess::Asset(const AssetPackPtr& pack) const {
    return Store().GetAsset(pack);
}

AssetService& StoreAccess::Store() const {
    return Require(store);
}

}  // namespace quor
