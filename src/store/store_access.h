#pragma once

#include <memory>

#include "model/forward.h"
#include "platform/engine/component.h"
#include "store/busy_indicator.h"

namespace quor {

class AssetService;

// Base of the components through which a content source reaches the store: what each needs to
// make an entry ready for showing. Before Initialize, all throws NullReferenceError.
class StoreAccess : public Component {
public:
    // `service.Initialize(clientHandler.AssetService());`
    void Initialize(AssetService& assetService);

    bool IsEntryFullyDownloaded(const ContentEntryPtr& entry) const;
    // These write how far they are through `progress`.
    Task<> UpdateEntry(ContentEntryPtr entry, BusyHold progress = {}) const;
    Task<> UpdateAsset(AssetPtr asset, BusyHold progress = {}) const;
    // The entry's root pack.
    AssetPackPtr AssetPack(const ContentEntryPtr& entry) const;
    // The pack's variant for this device; none for no pack.
    AssetPtr Asset(const AssetPackPtr& pack) const;

protected:
    bool HasStore() const { return store != nullptr; }
    AssetService& Store() const;

private:
    std::shared_ptr<AssetService> store;
};

}  // namespace quor
