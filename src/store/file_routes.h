#pragma once

#include <string>
#include <string_view>

#include "model/forward.h"

// The routes of downloadable files, to be appended to the CMS's host.
namespace quor::AssetHelper {

// Makes the CMS deliver models as packaged model files.
inline constexpr std::string_view CLIENT_FORMAT_QUERY_PARAM = "unity";

std::string GetAssetRoute(const Asset& asset, std::string_view apiKey);
std::string GetThumbnailRoute(const ContentEntry& contentEntry, std::string_view apiKey);
std::string GetCEGroupImageRoute(const ContentEntryGroup& contentEntryGroup, std::string_view projectId,
                                 std::string_view apiKey);

}  // namespace quor::AssetHelper

namespace quor::DatasetHelper {

std::string GetDataSetXMLRoute(std::string_view projectid, std::string_view apiKey,
                               std::string_view filename);
std::string GetDataSetDATRoute(std::string_view projectid, std::string_view apiKey,
                               std::string_view filename);

}  // namespace quor::DatasetHelper
