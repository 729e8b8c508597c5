/*
 * Turns the JSON record of one entry into what the catalogue serves: printed JSON, files, UI
 * records, markers and targets. AddEntry works from the outside in, because an asset's default id
 * is built from those of its entry and pack. On the way, file names in the record give way to file
 * records, while the bytes go to the entry. Markers, dataset targets, location and "devOnly" are
 * taken out before the record is printed. An Error halfway leaves earlier targets and markers in
 * the catalogue, so such a catalogue must be dropped.
 */
#include "demo_cms/entry_reader.h"

#include <filesystem>

#include <fmt/format.h>

#include "demo_cms/served_files.h"
#include "platform/core/errors.h"
#include "util/base64.h"
#include "util/mime_type_helper.h"

namespace quor::demo_cms {
namespace {

// A target leads to one entry. A second claim throws, even from the same entry, and names the
// first owner.
void Claim(std::map<std::string, std::string>& entryIds, const std::string& target,
           const std::string& entryId) {
    if (!entryIds.emplace(target, entryId).second)
        throw Error(fmt::format("the target \"{}\" already belongs to {}", target, entryIds[target]));
}

void AddMarker(Catalogue& catalogue, const ContentFolder& folder, const std::string& entryId, Json& marker) {
    const std::string name = TextOf(marker, "name");
    // A marker named "fox" gets the id "marker-fox" and the target "fox", unless it brings its
    // own.
    Default(marker, "_id", "marker-" + name);
    Claim(catalogue.entryIdByTargetId, Default(marker, "target_id", name), entryId);
    SetText(marker, "projectId", catalogue.project.id);
    SetText(marker, "contentEntryId", entryId);
    if (!marker.HasMember("width")) Set(marker, "width", Json(1));
    const ServedFile image = RequireFile(folder, TextOf(marker, "image"));
    const std::string mediaType =
        MimeTypeHelper::GetMimeType(std::filesystem::path(image.name).extension().string());
    // The image travels inside the marker as a data URI, its media type taken from the file's
    // extension.
    SetText(marker, "image", "data:" + mediaType + ";base64," + ToBase64(*image.bytes));
    catalogue.markersJson.push_back(Print(marker));
}

// A pack with a "file" of its own is short for one with a single asset.
void ExpandSingleAsset(Json& pack) {
    if (!pack.HasMember("file")) return;
    Json assets = Parse("[{}]");
    // A missing "prefabPath" arrives as null, which later reads as missing, so the default still
    // applies.
    for (const char* key : {"file", "prefabPath"}) Set(assets[0], key, Take(pack, key));
    Set(pack, "assets", std::move(assets));
}

void AddAssets(Catalogue::Entry& entry, const ContentFolder& folder, const std::string& packId, Json& pack) {
    ExpandSingleAsset(pack);
    int number = 0;
    for (Json* asset : ElementsOf(pack, "assets")) {
        // The number counts assets that have an id too: the second asset of "pack1" in the entry
        // "fox" defaults to "fox-pack1-2".
        const std::string id = Default(*asset, "_id", fmt::format("{}-{}-{}", entry.id, packId, ++number));
        // Read before ExpandFile, which puts an object in place of the file name.
        const std::string name = Default(*asset, "name", TextOf(*asset, "file"));
        const std::string platform = Default(*asset, "platform", "UNIVERSAL");
        Default(*asset, "language", "");
        const ServedFile& file = entry.assets[id] = ExpandFile(folder, *asset, "file");
        if (TextOf(pack, "type") != "UI" || !file.bytes) continue;
        // The file's text goes in unquoted, as the JSON value of "uiComponents".
        entry.uis.push_back(
            {id, packId,
             fmt::format(R"({{"_id":{},"name":{},"contentEntryId":{},"assetPackId":{},"platforms":[{}],)"
                         R"("uiComponents":{}}})",
                         Quoted(id), Quoted(name), Quoted(entry.id), Quoted(packId), Quoted(platform),
                         *file.bytes),
             file.bytes});
    }
}

}  // namespace

void AddEntry(Catalogue& catalogue, const ContentFolder& folder, const std::string& fileName, Json& record) {
    Catalogue::Entry entry{.id = Default(record, "_id", fileName)};
    Default(record, "name", entry.id);
    SetText(record, "projectId", catalogue.project.id);
    entry.thumbnail = ExpandFile(folder, record, "thumbnail");
    entry.devOnly = Take(record, "devOnly").IsTrue();
    if (const Json location = Take(record, "location"); !location.IsNull())
        entry.location = {float(NumberOf(location, "latitude")), float(NumberOf(location, "longitude"))};

    // Kept in a variable of its own, because ElementsOf gives pointers into it.
    Json markers = Take(record, "markers");
    for (Json* marker : ElementsOf(markers)) AddMarker(catalogue, folder, entry.id, *marker);
    Json targets = Take(record, "datasetTargets");
    for (const Json* target : ElementsOf(targets)) {
        if (!target->IsString()) throw Error("\"datasetTargets\" must hold texts");
        Claim(catalogue.entryIdByDatasetTarget, target->GetString(), entry.id);
    }

    // These pointers survive members being added to the record: that may move the array's header,
    // but not its elements.
    const std::vector<Json*> packs = ElementsOf(record, "assetPacks");
    int number = 0;
    for (Json* pack : packs) {
        const std::string packId = Default(*pack, "_id", fmt::format("pack{}", ++number));
        Default(*pack, "name", TextOf(record, "name"));
        AddAssets(entry, folder, packId, *pack);
    }
    if (!packs.empty()) Default(record, "rootAssetPackId", TextOf(*packs.front(), "_id"));

    entry.json = Print(record);
    // The full text is printed by now, so the packs can lose their behaviours for the second one.
    for (Json* pack : packs) Take(*pack, "behaviours");
    entry.jsonWithoutBehaviours = Print(record);
    catalogue.entries.push_back(std::move(entry));
}

}  // namespace quor::demo_cms
