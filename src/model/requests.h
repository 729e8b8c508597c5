#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/base_request.h"
#include "model/responses.h"

// The requests that the app sends.
namespace quor {

struct GetContentEntriesRequest : GenericRequest<GetContentEntriesResponse> {
    GetContentEntriesRequest(std::string_view projectid, std::string_view apikey, bool injectBehaviours);
};

struct GetSpecificContentEntriesRequest : GenericRequest<GetContentEntriesResponse> {
    GetSpecificContentEntriesRequest(std::string_view projectid, std::string_view apikey,
                                     const std::vector<std::string>& ids, bool injectBehaviours);
};

struct GetContentEntryByTargetIDRequest : GenericRequest<GetContentEntryResponse> {
    GetContentEntryByTargetIDRequest(std::string_view projectid, std::string_view targetID,
                                     std::string_view apikey, bool injectBehaviours);
};

struct GetContentEntryByDatasetMarkerName : GenericRequest<GetContentEntryResponse> {
    GetContentEntryByDatasetMarkerName(std::string_view projectid, std::string_view targetName,
                                       std::string_view apikey, bool injectBehaviours);
};

struct GetContentEntryByGeoLocation : GenericRequest<GetContentEntriesResponse> {
    GetContentEntryByGeoLocation(float latitude, float longitude, float range, std::string_view projectid,
                                 std::string_view apikey, bool injectBehaviours);
};

struct GetContentEntryGroupsRequest : GenericRequest<GetContentEntryGroupsResponse> {
    GetContentEntryGroupsRequest(std::string_view projectid, std::string_view apikey);
};

struct GetDatasetFileNames : GenericRequest<GetDatasetFileNamesResponse> {
    GetDatasetFileNames(std::string_view projectid, std::string_view apiKey);
};

struct GetAllMarkersRequest : GenericRequest<GetAllMarkersResponse> {
    GetAllMarkersRequest(std::string_view projectId, std::string_view apikey);
};

struct GetBehaviourDefinitionRequest : GenericRequest<GetBehaviourDefinitionResponse> {
    GetBehaviourDefinitionRequest(std::string_view projectID, std::string_view apiKey,
                                  float changedSinceMillis);
};

struct GetLegalRequest : GenericRequest<GetLegalResponse> {
    GetLegalRequest(std::string_view projectid, std::string_view apikey);
};

// The news released since `date`.
struct GetNewsRequest : GenericRequest<GetNewsResponse> {
    GetNewsRequest(std::string_view projectid, std::string_view apikey, const CivilTime& date);
};

struct GetPuzzlesRequest : GenericRequest<GetPuzzlesResponse> {
    GetPuzzlesRequest(std::string_view projectid, std::string_view apikey);
};

struct GetAllAssetPackUIsRequest : GenericRequest<GetAllAssetPackUIsResponse> {
    GetAllAssetPackUIsRequest(std::string_view contentEntryId, std::string_view assetPackId);
};

struct GetUIInstanceDescriptionRequest : GenericRequest<GetUIInstanceDescriptionResponse> {
    GetUIInstanceDescriptionRequest(std::string_view contentEntryId, std::string_view assetPackId,
                                    std::string_view uiId);
};

struct LoginRequest : GenericRequest<LoginResponse> {
    LoginRequest(std::string_view email, std::string_view password);
};

struct RegisterTrialRequest : GenericRequest<RegisterTrialResponse> {
    RegisterTrialRequest(std::string_view email, std::string_view password, std::string_view username);
};

// Needs a client with a bearer token.
struct GetProjectsRequest : GenericRequest<GetProjectsResponse> {
    GetProjectsRequest();
};

}  // namespace quor
