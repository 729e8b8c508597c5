#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/content.h"
#include "model/feature_records.h"
#include "model/project.h"
#include "model/ui_records.h"

// What the CMS answers. A single record may be missing even after a success; a list is optional
// where a missing one means something else than an empty one.
namespace quor {

struct BaseResponse {
    static BaseResponse GenericErrorResponse(std::string error) { return {std::move(error), false}; }

    std::string error;
    bool success = false;

    void Members(json::MemberTable& member);
};

// The server's names of the two files of one marker dataset.
struct DataSetInfo {
    std::string xml;
    std::string dat;

    void Members(json::MemberTable& member);
};

struct GetContentEntriesResponse : BaseResponse {
    std::optional<ContentEntries> contententries;

    void Members(json::MemberTable& member);
};

struct GetContentEntryResponse : BaseResponse {
    ContentEntryPtr contentEntry;

    void Members(json::MemberTable& member);
};

struct GetContentEntryGroupsResponse : BaseResponse {
    ContentEntryGroups contentEntryGroups;

    void Members(json::MemberTable& member);
};

struct GetDatasetFileNamesResponse : BaseResponse {
    std::optional<std::vector<DataSetInfo>> datasets;

    void Members(json::MemberTable& member);
};

struct GetAllMarkersResponse : BaseResponse {
    std::vector<MarkerPtr> markers;

    void Members(json::MemberTable& member);
};

struct GetMarkerResponse : BaseResponse {
    MarkerPtr marker;

    void Members(json::MemberTable& member);
};

struct GetBehaviourDefinitionResponse : BaseResponse {
    std::vector<std::string> deletedModuleIds;
    float timestamp = 0;
    std::optional<std::vector<BehaviourDefinition>> modifiedModules;

    void Members(json::MemberTable& member);
};

struct GetLegalResponse : BaseResponse {
    std::optional<std::vector<LegalNote>> legalNotes;

    void Members(json::MemberTable& member);
};

struct GetNewsResponse : BaseResponse {
    std::vector<News> newsEntries;

    void Members(json::MemberTable& member);
};

struct GetPuzzlesResponse : BaseResponse {
    std::optional<std::vector<Puzzle>> puzzles;

    void Members(json::MemberTable& member);
};

struct GetProjectsResponse : BaseResponse {
    std::vector<Project> projects;

    void Members(json::MemberTable& member);
};

struct LoginResponse : BaseResponse {
    std::string accesstoken;
    std::string refreshtoken;
    std::optional<User> user;

    void Members(json::MemberTable& member);
};

struct RegisterTrialResponse : BaseResponse {
    std::string accesstoken;
    std::string refreshtoken;
    std::string projectId;
    std::string projectAPIKey;
    std::optional<User> user;

    void Members(json::MemberTable& member);
};

struct GetAllAssetPackUIsResponse : BaseResponse {
    std::vector<AssetPackUI> entries;

    void Members(json::MemberTable& member);
};

struct GetUIInstanceDescriptionResponse : BaseResponse {
    std::shared_ptr<UINodeRecord> entry;

    void Members(json::MemberTable& member);
};

struct CreateContentEntryResponse : BaseResponse {
    ContentEntryPtr contententry;

    void Members(json::MemberTable& member);
};

struct CreateAssetpackResponse : BaseResponse {
    AssetPackPtr assetpack;

    void Members(json::MemberTable& member);
};

struct CreateProjectResponse : BaseResponse {
    std::optional<Project> project;

    void Members(json::MemberTable& member);
};

struct AddUserResponse : BaseResponse {
    std::vector<ProjectUser> users;

    void Members(json::MemberTable& member);
};

}  // namespace quor
