#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/webservice_util.h"

namespace quor {

// Fetches UI descriptions from the CMS. A failed request yields nothing.
class UIService {
public:
    // These routes take no API key.
    explicit UIService(WebserviceUtil client) : _webServiceUtil(std::move(client)) {}

    Task<std::shared_ptr<UINodeRecord>> DownloadAssetPackUI(std::string contentEntryId,
                                                            std::string assetPackId, std::string uiId) const;
    Task<std::vector<AssetPackUI>> DownloadAllAssetPackUIs(std::string contentEntryId,
                                                           std::string assetPackId) const;

private:
    WebserviceUtil _webServiceUtil;
};

}  // namespace quor
