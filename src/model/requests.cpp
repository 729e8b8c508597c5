#include "model/requests.h"

#include <fmt/format.h>

#include "model/dev_mode.h"
#include "model/route.h"
#include "platform/core/culture.h"

namespace quor {
namespace {

const char* Text(bool value) {
    return value ? "true" : "false";
}

std::string Text(float value) {
    return Culture::Invariant().General(value);
}

std::string Text(const CivilTime& time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                       time.minute, time.second);
}

}  // namespace

GetContentEntriesRequest::GetContentEntriesRequest(std::string_view projectid, std::string_view apikey,
                                                   bool injectBehaviours)
    : GenericRequest("GET",
                     MakeRoute("/contents/contententries?projectid={}&apikey={}&behaviours={}&devmode={}",
                               projectid, apikey, Text(injectBehaviours), Text(DEV_MODE))) {}

GetSpecificContentEntriesRequest::GetSpecificContentEntriesRequest(std::string_view projectid,
                                                                   std::string_view apikey,
                                                                   const std::vector<std::string>& ids,
                                                                   bool injectBehaviours)
    : GenericRequest("GET", MakeRoute("/contents/contententries/{}?projectid={}&apikey={}&behaviours={}",
                                      fmt::to_string(fmt::join(ids, ",")), projectid, apikey,
                                      injectBehaviours ? "True" : "False")) {}

GetContentEntryByTargetIDRequest::GetContentEntryByTargetIDRequest(std::string_view projectid,
                                                                   std::string_view targetID,
                                                                   std::string_view apikey,
                                                                   bool injectBehaviours)
    : GenericRequest(
          "GET",
          MakeRoute("/contents/contententries/bytargetid/{}?projectid={}&apikey={}&behaviours={}&devmode={}",
                    targetID, projectid, apikey, Text(injectBehaviours), Text(DEV_MODE))) {}

GetContentEntryByDatasetMarkerName::GetContentEntryByDatasetMarkerName(std::string_view projectid,
                                                                       std::string_view targetName,
                                                                       std::string_view apikey,
                                                                       bool injectBehaviours)
    : GenericRequest("GET",
                     MakeRoute("/contents/contententries/bydatasetmarkername/{}/{}?apikey={}&behaviours={}",
                               projectid, targetName, apikey, Text(injectBehaviours))) {}

GetContentEntryByGeoLocation::GetContentEntryByGeoLocation(float latitude, float longitude, float range,
                                                           std::string_view projectid,
                                                           std::string_view apikey, bool injectBehaviours)
    : GenericRequest("GET", MakeRoute("/contents/contententries/inrange/{}?apikey={}&latitude={}&longitude={}"
                                      "&range={}&behaviours={}&devmode={}",
                                      projectid, apikey, Text(latitude), Text(longitude), Text(range),
                                      Text(injectBehaviours), Text(DEV_MODE))) {}

GetContentEntryGroupsRequest::GetContentEntryGroupsRequest(std::string_view projectid,
                                                           std::string_view apikey)
    : GenericRequest("GET", MakeRoute("/projects/{}/contententrygroups?apikey={}&devmode={}", projectid,
                                      apikey, Text(DEV_MODE))) {}

GetDatasetFileNames::GetDatasetFileNames(std::string_view projectid, std::string_view apiKey)
    : GenericRequest("GET", MakeRoute("/datasetmarkers/datasets/{}?apikey={}", projectid, apiKey)) {}

GetAllMarkersRequest::GetAllMarkersRequest(std::string_view projectId, std::string_view apikey)
    : GenericRequest("GET", MakeRoute("/markers/byproject/{}?apikey={}", projectId, apikey)) {}

GetBehaviourDefinitionRequest::GetBehaviourDefinitionRequest(std::string_view projectID,
                                                             std::string_view apiKey,
                                                             float changedSinceMillis)
    : GenericRequest("GET", MakeRoute("/projects/{}/behaviourmodules/client?changedSince={}&apikey={}",
                                      projectID, Text(changedSinceMillis), apiKey)) {}

GetLegalRequest::GetLegalRequest(std::string_view projectid, std::string_view apikey)
    : GenericRequest("GET", MakeRoute("/projects/{}/legal?apikey={}", projectid, apikey)) {}

GetNewsRequest::GetNewsRequest(std::string_view projectid, std::string_view apikey, const CivilTime& date)
    : GenericRequest(
          "GET", MakeRoute("/news/latest?projectid={}&apikey={}&date={}", projectid, apikey, Text(date))) {}

GetPuzzlesRequest::GetPuzzlesRequest(std::string_view projectid, std::string_view apikey)
    : GenericRequest(
          "GET", MakeRoute("/puzzles/byproject/{}?apikey={}&devmode={}", projectid, apikey, Text(DEV_MODE))) {
}

GetAllAssetPackUIsRequest::GetAllAssetPackUIsRequest(std::string_view contentEntryId,
                                                     std::string_view assetPackId)
    : GenericRequest("GET", MakeRoute("/contents/contententries/{}/assetpacks/{}/unityuis", contentEntryId,
                                      assetPackId)) {}

GetUIInstanceDescriptionRequest::GetUIInstanceDescriptionRequest(std::string_view contentEntryId,
                                                                 std::string_view assetPackId,
                                                                 std::string_view uiId)
    : GenericRequest("GET", MakeRoute("/contents/contententries/{}/assetpacks/{}/unityuis/{}", contentEntryId,
                                      assetPackId, uiId)) {}

LoginRequest::LoginRequest(std::string_view email, std::string_view password)
    : GenericRequest("POST", "/users/login", "LoginRequest") {
    Add("email", std::string(email));
    Add("password", std::string(password));
}

RegisterTrialRequest::RegisterTrialRequest(std::string_view email, std::string_view password,
                                           std::string_view username)
    : GenericRequest("POST", "/users/register/trial", "RegisterTrialRequest") {
    Add("email", std::string(email));
    Add("password", std::string(password));
    Add("username", std::string(username));
}

GetProjectsRequest::GetProjectsRequest() : GenericRequest("GET", "/projects") {}

}  // namespace quor
