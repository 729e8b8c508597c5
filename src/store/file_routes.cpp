/*
 * Builds the CMS routes by passing a pattern and its values to MakeRoute. The values follow the
 * order of the placeholders, which is not always that of the parameters: the dataset functions
 * take the key before the filename but pass it last.
 */
#include "store/file_routes.h"

#include "model/content.h"
#include "model/route.h"

namespace quor {

std::string AssetHelper::GetAssetRoute(const Asset& asset, std::string_view apiKey) {
    // The entry id comes from the asset itself, so no entry is needed. This is the one route that
    // also names a client format.
    return MakeRoute("/contents/contententries/{}/assets/{}?apikey={}&clientformat={}", asset.entryId,
                     asset._id, apiKey, CLIENT_FORMAT_QUERY_PARAM);
}

std::string AssetHelper::GetThumbnailRoute(const ContentEntry& contentEntry, std::string_view apiKey) {
    return MakeRoute("/contents/contententries/{}/thumbnail?apikey={}", contentEntry._id, apiKey);
}

std::string AssetHelper::GetCEGroupImageRoute(const ContentEntryGroup& contentEntryGroup,
                                              std::string_view projectId, std::string_view apiKey) {
    return MakeRoute("/projects/{}/contententrygroups/{}/image?apikey={}", projectId, contentEntryGroup._id,
                     apiKey);
}

std::string DatasetHelper::GetDataSetXMLRoute(std::string_view projectid, std::string_view apiKey,
                                              std::string_view filename) {
    // All three values are string views, so a swapped pair would compile without complaint.
    return MakeRoute("/datasetmarkers/datasets/{}/xml/{}?apikey={}", projectid, filename, apiKey);
}

std::string DatasetHelper::GetDataSetDATRoute(std::string_view projectid, std::string_view apiKey,
                                              std::string_view filename) {
    return MakeRoute("/datasetmarkers/datasets/{}/dat/{}?apikey={}", projectid, filename, apiKey);
}

}  // namespace quor
