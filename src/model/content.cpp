/*
 * Maps content records to JSON, links them to each other and adds up their download sizes. Each
 * Members names the JSON fields of its record; the parent links and an asset's entryId are not
 * among them, so DataExtensions::InjectDependencies has to set them once a tree is read or its
 * packs are replaced. Sizes add up from asset to pack to entry.
 */
#include "model/content.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/record_list.h"

namespace quor {
namespace {

// A sum that wrapped round would pass for a small download.
std::uint32_t SaturatingSum(std::uint32_t a, std::uint32_t b) {
    // Adds no more of b than still fits: for a = 4294967290 and b = 10 there is room for 5, so the
    // result stays at the maximum, 4294967295.
    return a + std::min(b, std::numeric_limits<std::uint32_t>::max() - a);
}

}  // namespace

void FileData::Members(json::MemberTable& member) {
    member("md5hash", md5hash);
    member("filesize", filesize);
    member("filename", filename);
    member("persistenceFilename", persistenceFilename);
}

void Asset::Members(json::MemberTable& member) {
    member("_id", _id);
    member("name", name);
    member("platform", platform);
    member("language", language);
    member("validityStart", validityStart);
    member("validityEnd", validityEnd);
    member("type", type);
    member("width", width);
    member("height", height);
    member("length", length);
    member("file", file);
}

void LocalizedText::Members(json::MemberTable& member) {
    member("lang", lang);
    member("msg", msg);
}

void AssetPack::Members(json::MemberTable& member) {
    member("_id", _id);
    member("name", name);
    member("description", description);
    member("type", type);
    RecordList(member, "assets", assets);
    member("behaviours", behaviours);
    member.Array("assetMatchErrorMessage", assetMatchErrorMessage);
}

// The language must match exactly, so en does not find a text for en-US. The first match wins, and
// without one the result is empty.
std::string AssetPack::GetAssetMatchErrorMessage(std::string_view currentLang) const {
    for (const LocalizedText& text : assetMatchErrorMessage)
        if (text.lang == currentLang) return text.msg;
    return {};
}

std::uint32_t AssetPack::FileSize() const {
    std::uint32_t sum = 0;
    // Assets that are not valid for the running platform do not count.
    for (const AssetPtr& asset : assets)
        if (asset->IsValidForPlatform(Platform::Current)) sum = SaturatingSum(sum, asset->FileSize());
    return sum;
}

ContentEntry::ContentEntry(std::string name, std::string description, std::string projectId)
    : projectId(std::move(projectId)), name(std::move(name)), description(std::move(description)) {}

void ContentEntry::Members(json::MemberTable& member) {
    member("_id", _id);
    member("projectId", projectId);
    member("rootAssetPackId", rootAssetPackId);
    member("name", name);
    member("description", description);
    member("contentEntryGroupId", contentEntryGroupId);
    member("thumbnail", thumbnail);
    RecordList(member, "assetPacks", assetPacks);
    member("archiveVisibility", archiveVisibility);
    member("scaling", scaling);
    member("behaviourVariables", behaviourVariables);
}

std::uint32_t ContentEntry::FileSize() const {
    std::uint32_t sum = 0;
    for (const AssetPackPtr& pack : assetPacks) sum = SaturatingSum(sum, pack->FileSize());
    return sum;
}

// _id, projectId and name stay. The packs are shared with the source, not cloned, so the relinking
// at the end, which must follow their assignment, makes them point to this entry instead of the
// source.
void ContentEntry::UpdateData(const ContentEntry& source) {
    description = source.description;
    scaling = source.scaling;
    assetPacks = source.assetPacks;
    thumbnail = source.thumbnail;
    behaviourVariables = source.behaviourVariables;
    archiveVisibility = source.archiveVisibility;
    contentEntryGroupId = source.contentEntryGroupId;
    rootAssetPackId = source.rootAssetPackId;
    DataExtensions::InjectDependencies(*this);
}

void ContentEntryGroup::Members(json::MemberTable& member) {
    member("_id", _id);
    member("title", title);
    member("description", description);
    member("image", image);
}

void Marker::Members(json::MemberTable& member) {
    member("name", name);
    member("width", width);
    member("image", image);
    member("target_id", target_id);
    member("rating", rating);
    member("_id", _id);
    member("projectId", projectId);
    member("comment", comment);
    member("contentEntryId", contentEntryId);
    member("created", created);
    member("lastmodified", lastmodified);
    member("deleted", deleted);
}

// The view points into image, so it must not outlive the marker or a change of image. For
// data:image/png;base64,AAAA the marker text is found at 14 and is 8 long, so the view starts at
// 22 and gives AAAA. Text without such a prefix comes back whole.
std::string_view Marker::ImageBase64() const {
    constexpr std::string_view kEndOfPrefix = ";base64,";
    const auto end = image.starts_with("data:image/") ? image.find(kEndOfPrefix) : image.npos;
    return std::string_view(image).substr(end == image.npos ? 0 : end + kEndOfPrefix.size());
}

void DataExtensions::InjectDependencies(ContentEntry& entry) {
    for (const AssetPackPtr& pack : entry.assetPacks) {
        // weak_from_this is empty unless a shared_ptr owns the entry, so the packs of an entry on
        // the stack would get no parent.
        pack->parent = entry.weak_from_this();
        InjectDependencies(pack);
        // Set here because the pack overload does not know the entry's id; linking a pack alone
        // leaves entryId untouched.
        for (const AssetPtr& asset : pack->assets) asset->entryId = entry._id;
    }
}

void DataExtensions::InjectDependencies(const AssetPackPtr& pack) {
    for (const AssetPtr& asset : pack->assets) {
        asset->parent = pack;
        InjectDependencies(asset);
    }
}

void DataExtensions::InjectDependencies(const AssetPtr& asset) {
    // An asset may have no file, and then there is nothing to link.
    if (asset->file) asset->file->parent = asset;
}

}  // namespace quor
