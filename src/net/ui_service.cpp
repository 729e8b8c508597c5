/*
 * Sends the requests for UI descriptions through the web service client and unwraps the decoded
 * response, so that callers get just its payload.
 */
#include "net/ui_service.h"

#include "model/requests.h"

namespace quor {

Task<std::shared_ptr<UINodeRecord>> UIService::DownloadAssetPackUI(std::string contentEntryId,
                                                                   std::string assetPackId,
                                                                   std::string uiId) const {
    const auto response = co_await _webServiceUtil.SendRequest(
        GetUIInstanceDescriptionRequest(contentEntryId, assetPackId, uiId));
    // Only a missing response becomes null here; a decoded error envelope passes on whatever entry
    // it holds.
    co_return response ? response->entry : nullptr;
}

Task<std::vector<AssetPackUI>> UIService::DownloadAllAssetPackUIs(std::string contentEntryId,
                                                                  std::string assetPackId) const {
    // Not const, so that the entries can be moved out below.
    auto response =
        co_await _webServiceUtil.SendRequest(GetAllAssetPackUIsRequest(contentEntryId, assetPackId));
    co_return response ? std::move(response->entries) : std::vector<AssetPackUI>();
}

}  // namespace quor
