/*
 * Keeps a project's markers, content entries and entry groups in memory, with a JSON file for each
 * list in the project folder. The constructor fills the lists from those files, so the stored data
 * is there before any update. Later records come in through the Insert methods, which replace a
 * record of the same id and put the new one at the end. Inserting does not write to disk;
 * SaveOfflineData does. The lists hold pointers to shared records, which is how a marker can be
 * linked to its entry.
 */
#include "store/asset_service.h"

#include <filesystem>
#include <string_view>

#include "platform/core/errors.h"
#include "store/local_names.h"
#include "util/file_persistence_handler.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view OFFLINE_MARKER_FILE = "marker.json";
constexpr std::string_view OFFLINE_CONTENTENTRY_FILE = "contentEntry.json";
constexpr std::string_view OFFLINE_CONTENTENTRYGROUP_FILE = "contentEntryGroup.json";

template <class List>
void Load(List& list, const fs::path& folder, std::string_view file) {
    FilePersistenceHandler<List>(folder / file).TryLoad(list);
    // The loops over these lists dereference each pointer without a test, so null records must not
    // get in.
    std::erase(list, nullptr);
}

template <class List>
void Save(const List& list, const fs::path& folder, std::string_view file) {
    FilePersistenceHandler<List>(folder / file).TryPersist(list);
}

// Appends each fresh record in turn, dropping the first that has its id; in linear time.
template <class List>
void ReplaceAndAppend(List& list, const List& fresh) {
    // A copy, since `fresh` may be the list itself.
    const List added = fresh;  // NOLINT(performance-unnecessary-copy-initialization)
    // The keys are views into the records' own ids. Growing the list moves only the pointers, so
    // the views stay valid as long as the records live.
    std::unordered_map<std::string_view, std::size_t> positions;
    for (std::size_t i = 0; i < list.size(); ++i) positions.emplace(list[i]->_id, i);
    List replaced;  // keeps the keys alive
    for (const auto& record : added) {
        const auto [position, isNew] = positions.emplace(record->_id, list.size());
        // The old slot is emptied and its position updated to the new end. With [a, b] and a fresh
        // a2 of the same id as a, slot 0 becomes null and a2 goes to index 2, which leaves [b,
        // a2]. Of two fresh records with one id, the later one stays.
        if (!isNew) replaced.push_back(std::move(list[std::exchange(position->second, list.size())]));
        list.push_back(record);
    }
    // Done once at the end: erasing inside the loop would shift the positions held in the map and
    // cost a pass for each record.
    std::erase(list, nullptr);
}

// Players tell sound and video by their endings.
std::string_view LocalEnding(std::string_view filename) {
    // Case matters: "clip.mp4" keeps its ending, while "clip.MP4" gets ".asset". The returned view
    // points to a string literal, so it outlives the loop.
    for (const std::string_view ending : {".mp4", ".wmv", ".mp3"})
        if (filename.ends_with(ending)) return ending;
    return ".asset";
}

}  // namespace

AssetService::AssetService(std::string host, std::string projectId, std::string apiKey, bool downloadMarkers,
                           std::string projectFolderPath)
    : webservice(std::move(host)),
      projectId(std::move(projectId)),
      apiKey(std::move(apiKey)),
      downloadMarkers(downloadMarkers),
      projectFolderPath(projectFolderPath),
      userSettings(UserSettings::ReadOrCreate(fs::path(projectFolderPath) / "userSettings.json")) {
    fs::create_directories(projectFolderPath);
    LoadOfflineData();
    defaultFilter.SetPlatformFilter(Platform::Current);
}

void AssetService::LoadOfflineData() {
    // When markers are not wanted the list stays empty, and InjectCrossReferences returns at once.
    if (downloadMarkers) Load(markers, projectFolderPath, OFFLINE_MARKER_FILE);
    Load(contentEntries, projectFolderPath, OFFLINE_CONTENTENTRY_FILE);
    for (const ContentEntryPtr& entry : contentEntries) DataExtensions::InjectDependencies(*entry);
    // Has to follow the loading of both lists, since it looks up each marker's entry by id.
    InjectCrossReferences();
    Load(contentEntryGroups, projectFolderPath, OFFLINE_CONTENTENTRYGROUP_FILE);
}

void AssetService::SaveOfflineData() const {
    Save(markers, projectFolderPath, OFFLINE_MARKER_FILE);
    Save(contentEntries, projectFolderPath, OFFLINE_CONTENTENTRY_FILE);
    Save(contentEntryGroups, projectFolderPath, OFFLINE_CONTENTENTRYGROUP_FILE);
}

void AssetService::InsertContentEntries(const ContentEntries& entries) {
    // All entries are prepared before the list changes, so none is listed without its local file
    // names and dependencies.
    for (const ContentEntryPtr& entry : entries) Adopt(Require(entry));
    ReplaceAndAppend(contentEntries, entries);
}

void AssetService::InsertContentEntryGroups(const ContentEntryGroups& groups) {
    for (const ContentEntryGroupPtr& group : groups)
        if (Require(group).image) group->image->persistenceFilename = ImageName(*group);
    ReplaceAndAppend(contentEntryGroups, groups);
}

void AssetService::InsertMarker(const MarkerPtr& marker) {
    // A list of one, so that a marker with a known id is replaced by the same rule as the other
    // records.
    ReplaceAndAppend(markers, {marker});
}

void AssetService::InjectCrossReferences() {
    if (markers.empty()) return;
    std::unordered_map<std::string_view, ContentEntryPtr> entriesById;
    for (const ContentEntryPtr& entry : contentEntries) entriesById.emplace(entry->_id, entry);
    // For an unknown id the map creates an empty pointer, so a marker without a stored entry ends
    // up with an empty _entry. With duplicate ids the first entry is the one linked.
    for (const MarkerPtr& marker : markers) marker->_entry = entriesById[marker->contentEntryId];
}

// Local names are built from the asset's id, so two assets whose files share a name do not
// collide. Asset "a1" with "clip.mp4" is stored as "a1.mp4", and with "model.bin" as "a1.asset".
// Assets without a file are skipped.
void AssetService::InjectPersistentFilename(ContentEntry& entry) {
    for (const AssetPackPtr& pack : entry.assetPacks) {
        for (const AssetPtr& asset : pack->assets)
            if (asset->file)
                asset->file->persistenceFilename =
                    asset->_id + std::string(LocalEnding(asset->file->filename));
    }
    if (entry.thumbnail) entry.thumbnail->persistenceFilename = ThumbnailName(entry);
}

void AssetService::Adopt(ContentEntry& entry) {
    InjectPersistentFilename(entry);
    DataExtensions::InjectDependencies(entry);
}

}  // namespace quor
