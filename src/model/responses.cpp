#include "model/responses.h"

#include "model/record_list.h"

namespace quor {

void BaseResponse::Members(json::MemberTable& member) {
    member("error", error);
    member("success", success);
}

void DataSetInfo::Members(json::MemberTable& member) {
    member("xml", xml);
    member("dat", dat);
}

void GetContentEntriesResponse::Members(json::MemberTable& member) {
    RecordList(member, "contententries", contententries);
    BaseResponse::Members(member);
}

void GetContentEntryResponse::Members(json::MemberTable& member) {
    member("contentEntry", contentEntry);
    BaseResponse::Members(member);
}

void GetContentEntryGroupsResponse::Members(json::MemberTable& member) {
    RecordList(member, "contentEntryGroups", contentEntryGroups);
    BaseResponse::Members(member);
}

void GetDatasetFileNamesResponse::Members(json::MemberTable& member) {
    member("datasets", datasets);
    BaseResponse::Members(member);
}

void GetAllMarkersResponse::Members(json::MemberTable& member) {
    RecordList(member, "markers", markers);
    BaseResponse::Members(member);
}

void GetMarkerResponse::Members(json::MemberTable& member) {
    member("marker", marker);
    BaseResponse::Members(member);
}

void GetBehaviourDefinitionResponse::Members(json::MemberTable& member) {
    member("deletedModuleIds", deletedModuleIds);
    member("timestamp", timestamp);
    member("modifiedModules", modifiedModules);
    BaseResponse::Members(member);
}

void GetLegalResponse::Members(json::MemberTable& member) {
    member("legalNotes", legalNotes);
    BaseResponse::Members(member);
}

void GetNewsResponse::Members(json::MemberTable& member) {
    member("newsEntries", newsEntries);
    BaseResponse::Members(member);
}

void GetPuzzlesResponse::Members(json::MemberTable& member) {
    member("puzzles", puzzles);
    BaseResponse::Members(member);
}

void GetProjectsResponse::Members(json::MemberTable& member) {
    member("projects", projects);
    BaseResponse::Members(member);
}

void LoginResponse::Members(json::MemberTable& member) {
    member("accesstoken", accesstoken);
    member("refreshtoken", refreshtoken);
    member("user", user);
    BaseResponse::Members(member);
}

void RegisterTrialResponse::Members(json::MemberTable& member) {
    member("accesstoken", accesstoken);
    member("refreshtoken", refreshtoken);
    member("projectId", projectId);
    member("projectAPIKey", projectAPIKey);
    member("user", user);
    BaseResponse::Members(member);
}

void GetAllAssetPackUIsResponse::Members(json::MemberTable& member) {
    member("entries", entries);
    BaseResponse::Members(member);
}

void GetUIInstanceDescriptionResponse::Members(json::MemberTable& member) {
    member("entry", entry);
    BaseResponse::Members(member);
}

void CreateContentEntryResponse::Members(json::MemberTable& member) {
    member("contententry", contententry);
    BaseResponse::Members(member);
}

void CreateAssetpackResponse::Members(json::MemberTable& member) {
    member("assetpack", assetpack);
    BaseResponse::Members(member);
}

void CreateProjectResponse::Members(json::MemberTable& member) {
    member("project", project);
    BaseResponse::Members(member);
}

void AddUserResponse::Members(json::MemberTable& member) {
    member("users", users);
    BaseResponse::Members(member);
}

}  // namespace quor
