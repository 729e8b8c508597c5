/*
 * Gives each authoring operation a type of its own and ties it, through GenericRequest, to the
 * type of its answer. A request is complete once constructed: the constructors copy what they
 * need, so the records and string views passed in need not outlive the call. Apart from
 * UploadAssetRequest, which holds its own body, the types add no data to their base.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/base_request.h"
#include "model/responses.h"

// The requests that change a project. The viewer itself sends none of them.
namespace quor {

// Registering is answered with the type of a login.
struct RegisterRequest : GenericRequest<LoginResponse> {
    RegisterRequest(std::string_view email, std::string_view password, std::string_view username,
                    std::string_view invitetoken);
};

struct InviteUserRequest : GenericRequest<BaseResponse> {
    InviteUserRequest(std::string_view email, std::string_view message);
};

struct CreateContentEntryRequest : GenericRequest<CreateContentEntryResponse> {
    // Create, update and delete take the same argument, so explicit keeps an entry from turning
    // silently into one of them.
    explicit CreateContentEntryRequest(const ContentEntry& entry);
};

// Shares its response type with the create request.
struct UpdateContentEntryRequest : GenericRequest<CreateContentEntryResponse> {
    explicit UpdateContentEntryRequest(const ContentEntry& entry);
};

struct DeleteContentEntryRequest : GenericRequest<BaseResponse> {
    explicit DeleteContentEntryRequest(const ContentEntry& entry);
};

struct SetRootAssetPackRequest : GenericRequest<BaseResponse> {
    SetRootAssetPackRequest(const AssetPack& pack, const ContentEntry& entry);
};

struct CreateAssetPackRequest : GenericRequest<CreateAssetpackResponse> {
    CreateAssetPackRequest(const AssetPack& pack, const ContentEntry& entry);
};

struct UpdateAssetPackRequest : GenericRequest<CreateAssetpackResponse> {
    UpdateAssetPackRequest(const AssetPack& pack, const ContentEntry& entry);
};

struct DeleteAssetPackRequest : GenericRequest<BaseResponse> {
    DeleteAssetPackRequest(const AssetPack& pack, const ContentEntry& entry);
};

// All three records are needed, since the route names entry, pack and asset.
struct UpdateAssetRequest : GenericRequest<BaseResponse> {
    UpdateAssetRequest(const Asset& asset, const AssetPack& pack, const ContentEntry& entry);
};

struct DeleteAssetRequest : GenericRequest<BaseResponse> {
    DeleteAssetRequest(const Asset& asset, const AssetPack& pack, const ContentEntry& entry);
};

// The one GET here; its response type also serves creating and updating a marker.
struct GetMarkerRequest : GenericRequest<GetMarkerResponse> {
    explicit GetMarkerRequest(std::string_view markerId);
};

struct CreateMarkerRequest : GenericRequest<GetMarkerResponse> {
    CreateMarkerRequest(const Marker& marker, std::string_view projectId);
};

struct UpdateMarkerRequest : GenericRequest<GetMarkerResponse> {
    UpdateMarkerRequest(const Marker& marker, std::string_view projectId);
};

struct DeleteMarkerRequest : GenericRequest<BaseResponse> {
    explicit DeleteMarkerRequest(std::string_view markerId);
};

struct CreateProjectRequest : GenericRequest<CreateProjectResponse> {
    explicit CreateProjectRequest(const Project& project);
};

struct UpdateProjectRequest : GenericRequest<CreateProjectResponse> {
    explicit UpdateProjectRequest(const Project& project);
};

struct DeleteProjectRequest : GenericRequest<BaseResponse> {
    explicit DeleteProjectRequest(std::string_view projectid);
};

struct AddUserRequest : GenericRequest<AddUserResponse> {
    AddUserRequest(std::string_view projectid, const ProjectUser& user);
};

// Removing a user is answered with the same type as adding one.
struct RemoveUserRequest : GenericRequest<AddUserResponse> {
    RemoveUserRequest(std::string_view projectid, const ProjectUser& user);
};

// Its body is a multipart form.
class UploadAssetRequest : public GenericRequest<BaseResponse> {
public:
    // Throws Error when the file cannot be read.
    UploadAssetRequest(const AssetPack& pack, const ContentEntry& entry, const Asset& asset,
                       const std::string& filePath);

    // Replaces the JSON body and, with it, the base's logging, so the file's bytes are not logged
    // here. Each call copies the whole form.
    std::string PostData() const override { return form; }

private:
    // Filled by the constructor, with the file's content included.
    std::string form;
};

}  // namespace quor
