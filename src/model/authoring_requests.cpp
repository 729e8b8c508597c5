/*
 * Builds the CMS requests for users, projects, markers and content. Each constructor gives the
 * base its HTTP method and route, and most then copy fields of the records into members with Add.
 * The overloads of RouteOf nest, so an asset's route contains that of its pack and entry. The
 * POSTs with members also pass a request name, which BaseRequest writes as the body's "$type".
 * UploadAssetRequest differs: it reads a file and assembles a multipart body itself.
 */
#include "model/authoring_requests.h"

#include <filesystem>

#include "model/route.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/guid.h"
#include "platform/core/text.h"
#include "util/json/json_serializer.h"
#include "util/mime_type_helper.h"

namespace quor {
namespace {

std::string RouteOf(const ContentEntry& entry) {
    return MakeRoute("/contents/contententries/{}", entry._id);
}

std::string RouteOf(const AssetPack& pack, const ContentEntry& entry) {
    return RouteOf(entry) + MakeRoute("/assetpacks/{}", pack._id);
}

// For entry e1, pack p1 and asset a1 this gives
// /contents/contententries/e1/assetpacks/p1/assets/a1, so all three ids must be filled in.
std::string RouteOf(const Asset& asset, const AssetPack& pack, const ContentEntry& entry) {
    return RouteOf(pack, entry) + MakeRoute("/assets/{}", asset._id);
}

// A value without a name goes as its number.
template <class Enum>
std::variant<std::string, int> NameOf(Enum value) {
    constexpr auto kNames = EnumNames(Enum());
    // A negative value becomes a huge index here, so it fails the test below and is kept as its
    // number too. With three names, 2 gives the third name and 3 gives the integer 3.
    const auto index = static_cast<std::size_t>(value);
    if (index < kNames.size()) return kNames[index];
    return static_cast<int>(value);
}

// For a quoted parameter of a part's header.
std::string Quotable(std::string_view text) {
    // A raw quote would end the parameter and a raw line break the header line; a"b.png becomes
    // a%22b.png. A percent sign is left as it is, so the change cannot be reversed with certainty.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

}  // namespace

RegisterRequest::RegisterRequest(std::string_view email, std::string_view password, std::string_view username,
                                 std::string_view invitetoken)
    : GenericRequest("POST", "/users/register", "RegisterRequest") {
    Add("email", std::string(email));
    // BaseRequest knows its secrets by key: password and invitetoken are masked in its log.
    // Renaming either here must be matched in IsSecret.
    Add("password", std::string(password));
    Add("username", std::string(username));
    Add("invitetoken", std::string(invitetoken));
}

InviteUserRequest::InviteUserRequest(std::string_view email, std::string_view message)
    : GenericRequest("POST", "/users/invite", "InviteUserRequest") {
    Add("email", std::string(email));
    Add("message", std::string(message));
}

// Reads no _id, so the entry may be one that has none yet; updating and deleting need it for the
// route.
CreateContentEntryRequest::CreateContentEntryRequest(const ContentEntry& entry)
    : GenericRequest("POST", "/contents/createcontententry", "CreateContentEntryRequest") {
    Add("projectId", entry.projectId);
    Add("name", entry.name);
    Add("description", entry.description);
}

UpdateContentEntryRequest::UpdateContentEntryRequest(const ContentEntry& entry)
    : GenericRequest("PUT", RouteOf(entry)) {
    Add("projectId", entry.projectId);
    Add("name", entry.name);
    Add("description", entry.description);
}

DeleteContentEntryRequest::DeleteContentEntryRequest(const ContentEntry& entry)
    : GenericRequest("DELETE", RouteOf(entry)) {
    Add("projectid", entry.projectId);
}

SetRootAssetPackRequest::SetRootAssetPackRequest(const AssetPack& pack, const ContentEntry& entry)
    : GenericRequest("PUT", RouteOf(entry) + "/setrootassetpack") {
    Add("projectId", entry.projectId);
    // The route ends at the entry's own action, so the pack is named here.
    Add("assetPackId", pack._id);
}

CreateAssetPackRequest::CreateAssetPackRequest(const AssetPack& pack, const ContentEntry& entry)
    : GenericRequest("POST", RouteOf(entry) + "/assetpacks", "CreateAssetPackRequest") {
    Add("projectId", entry.projectId);
    Add("name", pack.name);
    Add("type", NameOf(pack.type));
    Add("description", pack.description);
}

UpdateAssetPackRequest::UpdateAssetPackRequest(const AssetPack& pack, const ContentEntry& entry)
    : GenericRequest("PUT", RouteOf(pack, entry)) {
    Add("projectId", entry.projectId);
    Add("name", pack.name);
    Add("type", NameOf(pack.type));
    Add("description", pack.description);
}

DeleteAssetPackRequest::DeleteAssetPackRequest(const AssetPack& pack, const ContentEntry& entry)
    : GenericRequest("DELETE", RouteOf(pack, entry)) {
    Add("projectid", entry.projectId);
}

UpdateAssetRequest::UpdateAssetRequest(const Asset& asset, const AssetPack& pack, const ContentEntry& entry)
    : GenericRequest("PUT", RouteOf(asset, pack, entry)) {
    Add("projectId", entry.projectId);
    Add("name", asset.name);
    Add("language", asset.language.value_or(""));
    Add("platform", NameOf(asset.platform));
    Add("validityStart", "");
    Add("validityEnd", "");
}

DeleteAssetRequest::DeleteAssetRequest(const Asset& asset, const AssetPack& pack, const ContentEntry& entry)
    : GenericRequest("DELETE", RouteOf(asset, pack, entry)) {
    Add("projectid", entry.projectId);
}

GetMarkerRequest::GetMarkerRequest(std::string_view markerId)
    : GenericRequest("GET", MakeRoute("/markers/{}", markerId)) {}

// The project comes from the argument; marker.projectId is not read.
CreateMarkerRequest::CreateMarkerRequest(const Marker& marker, std::string_view projectId)
    : GenericRequest("POST", "/markers", "CreateMarkerRequest") {
    Add("projectId", std::string(projectId));
    Add("name", marker.name);
    Add("width", marker.width);
    Add("image", marker.image);
    Add("comment", marker.comment);
    Add("contentEntryId", marker.contentEntryId);
}

UpdateMarkerRequest::UpdateMarkerRequest(const Marker& marker, std::string_view projectId)
    : GenericRequest("PUT", MakeRoute("/markers/{}", marker._id)) {
    Add("projectid", std::string(projectId));
    Add("name", marker.name);
    Add("width", marker.width);
    Add("image", marker.image);
    Add("comment", marker.comment);
    Add("contentEntryId", marker.contentEntryId);
}

DeleteMarkerRequest::DeleteMarkerRequest(std::string_view markerId)
    : GenericRequest("DELETE", MakeRoute("/markers/{}", markerId)) {}

CreateProjectRequest::CreateProjectRequest(const Project& project)
    : GenericRequest("POST", "/projects", "CreateProjectRequest") {
    Add("name", project.name);
    Add("description", project.description);
    Add("vuforiaServerAccessKey", "");
    Add("vuforiaServerSecretKey", "");
}

UpdateProjectRequest::UpdateProjectRequest(const Project& project)
    : GenericRequest("PUT", MakeRoute("/projects/{}", project._id)) {
    Add("name", project.name);
    Add("description", project.description);
    Add("vuforiaServerAccessKey", "");
    Add("vuforiaServerSecretKey", "");
}

DeleteProjectRequest::DeleteProjectRequest(std::string_view projectid)
    : GenericRequest("DELETE", MakeRoute("/projects/{}", projectid)) {}

// A user is added by email but removed by _id, so RemoveUserRequest needs a record that has its
// id.
AddUserRequest::AddUserRequest(std::string_view projectid, const ProjectUser& user)
    : GenericRequest("POST", MakeRoute("/projects/{}/users", projectid), "AddUserRequest") {
    Add("email", user.email);
    Add("roleId", user.projectRole);
}

RemoveUserRequest::RemoveUserRequest(std::string_view projectid, const ProjectUser& user)
    : GenericRequest("DELETE", MakeRoute("/projects/{}/users/{}", projectid, user._id)) {}

UploadAssetRequest::UploadAssetRequest(const AssetPack& pack, const ContentEntry& entry, const Asset& asset,
                                       const std::string& filePath)
    : GenericRequest("POST", "/contents/uploadasset") {
    // Read whole into memory before the form is started, so a failure leaves no half-built request
    // behind.
    const auto bytes = ReadFile(filePath);
    if (!bytes) throw Error("Could not read file " + filePath);

    // A part ends where the boundary occurs, so it must not turn up in the file or the fields; a
    // fresh GUID makes that improbable.
    const std::string boundary = NewGuid();
    // With boundary B, field projectId and content p7 yield --B, the Content-Disposition line with
    // name="projectId", an empty line and p7, each ended by CRLF. field and moreHeader go in
    // unescaped, so a caller must make them fit for a header.
    const auto addPart = [&](std::string_view field, std::string_view moreHeader, std::string_view content) {
        form += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary,
                            field, moreHeader, content);
    };
    addPart("assetPackId", "", pack._id);
    addPart("contentEntryId", "", entry._id);
    addPart("projectId", "", entry.projectId);
    addPart("rawjsonasset", "", ToJson(asset));
    const std::filesystem::path path(filePath);
    // Just the last component of the path is sent, without the folders. The extension is passed on
    // with its dot, such as .png.
    addPart("",
            fmt::format("; filename=\"{}\"\r\nContent-Type: {}", Quotable(path.filename().string()),
                        MimeTypeHelper::GetMimeType(path.extension().string())),
            *bytes);
    // The two hyphens after the boundary mark the end of the form.
    form += "--" + boundary + "--\r\n";
    // The receiver splits the body by this value, so it must equal the one used in the parts.
    additionalHeaders = {{"Content-Type", "multipart/form-data; boundary=" + boundary}};
}

}  // namespace quor
