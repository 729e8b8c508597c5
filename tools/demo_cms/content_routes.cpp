/*
 * Answers the app's requests for content by walking a table of path patterns and calling the
 * function of the first that fits. Before that call the API key and the project's id are checked
 * as the table demands. The functions read only the Catalogue and the request, passed together as
 * a Call, and mostly join JSON texts that were prepared when the Catalogue was built. Whatever
 * matches no pattern gets a 404.
 */
#include "demo_cms/content_routes.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "demo_cms/json_edit.h"
#include "platform/core/text.h"
#include "store/geo_extension.h"
#include "util/mime_type_helper.h"

namespace quor::demo_cms {
namespace {

using Entry = Catalogue::Entry;

// Lives for one request and only refers to the catalogue and the target, so both must outlast it.
struct Call {
    bool Flag(const std::string& key) const { return EqualsIgnoringCase(target.Query(key), "true"); }
    float Number(const std::string& key) const {
        const std::string text = target.Query(key);
        // from_chars leaves this 0 when the text does not start with a number, so a missing or
        // malformed parameter counts as 0. What follows a number is ignored: "12abc" gives 12.
        float number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }
    bool IsListed(const Entry& entry) const { return !entry.devOnly || Flag("devmode"); }
    const std::string& JsonOf(const Entry& entry) const {
        return Flag("behaviours") ? entry.json : entry.jsonWithoutBehaviours;
    }

    const Catalogue& cms;
    const Target& target;
    std::vector<std::string> wild;  // the path's variable segments
};

Reply NotFound() {
    return Reply::Failure(404, "Not found");
}

Reply List(const std::string& key, const std::string& array) {
    return Reply::Success(Quoted(key) + ":" + array);
}

Reply File(const ServedFile& file) {
    // A ServedFile without bytes stands for no file, so callers such as Thumbnail need not check
    // for it.
    if (!file.bytes) return NotFound();
    const std::string extension = std::filesystem::path(file.name).extension();
    // The body shares the catalogue's bytes instead of copying them. A name without an extension
    // is typed as ".bin".
    return {.body = file.bytes,
            .contentType = MimeTypeHelper::GetMimeType(extension.empty() ? ".bin" : extension)};
}

Reply File(const std::map<std::string, ServedFile>& files, const std::string& key) {
    // The key is only looked up in the map and never used as a path on disk.
    return files.contains(key) ? File(files.at(key)) : NotFound();
}

// `test` chooses the entries and the call's "behaviours" flag chooses which of their two texts is
// sent. When nothing passes, the reply is still a success with no entries, not a 404.
template <class Test>
Reply Entries(const Call& call, Test test) {
    std::vector<std::string> found;
    for (const Entry& entry : call.cms.entries)
        if (test(entry)) found.push_back(call.JsonOf(entry));
    return List("contententries", ArrayOf(found));
}

Reply AllEntries(const Call& call) {
    return Entries(call, [&](const Entry& entry) { return call.IsListed(entry); });
}

Reply EntriesById(const Call& call) {
    const std::vector<std::string> ids = Split(call.wild[0], ',');
    // Entries come in the catalogue's order, not in that of the ids, and an id given twice yields
    // its entry once. IsListed is not asked, so an entry marked devOnly is found by its id too.
    return Entries(call, [&](const Entry& entry) { return std::ranges::count(ids, entry.id) > 0; });
}

Reply EntriesInRange(const Call& call) {
    const LocationInfo here{call.Number("latitude"), call.Number("longitude")};
    return Entries(call, [&](const Entry& entry) {
        // The location must be tested before it is dereferenced, as entries may have none. An
        // entry exactly at the limit is included.
        return call.IsListed(entry) && entry.location &&
               GeoExtension::Distance(here, *entry.location) <= call.Number("range");
    });
}

Reply EntryOfTarget(const Call& call, const std::map<std::string, std::string>& entryIds) {
    // The target is the last variable segment in both routes: the only one after "bytargetid", and
    // the second after "bydatasetmarkername", where the first is the project's id.
    const auto id = entryIds.find(call.wild.back());
    if (id == entryIds.end()) return NotFound();
    // Dereferenced at once, so both maps may name only ids that are in the catalogue's entries.
    const Entry& entry = *call.cms.FindEntry(id->second);
    // The lookup by dataset name does not say whether it comes from a developer.
    if (call.target.query.contains("devmode") && !call.IsListed(entry)) return NotFound();
    return Reply::Success("\"contentEntry\":" + call.JsonOf(entry));
}

Reply EntryOfCloudTarget(const Call& call) {
    return EntryOfTarget(call, call.cms.entryIdByTargetId);
}

Reply EntryOfDatasetTarget(const Call& call) {
    return EntryOfTarget(call, call.cms.entryIdByDatasetTarget);
}

Reply Thumbnail(const Call& call) {
    const Entry* entry = call.cms.FindEntry(call.wild[0]);
    return entry ? File(entry->thumbnail) : NotFound();
}

Reply AssetFile(const Call& call) {
    const Entry* entry = call.cms.FindEntry(call.wild[0]);
    return entry ? File(entry->assets, call.wild[1]) : NotFound();
}

Reply DescribedUIs(const Call& call) {
    const Entry* entry = call.cms.FindEntry(call.wild[0]);
    if (!entry) return NotFound();
    // Two routes share this function. The one for a list has two variable segments, entry and
    // pack, and the one for a single UI has the UI's id as a third.
    const bool single = call.wild.size() == 3;
    std::vector<std::string> found;
    for (const auto& ui : entry->uis) {
        if (ui.packId != call.wild[1]) continue;
        // The description is inserted as it is, so it must be present and be JSON text itself.
        if (single && ui.id == call.wild[2]) return Reply::Success("\"entry\":" + *ui.description);
        found.push_back(ui.json);
    }
    // An unknown pack gives an empty list, but an unknown UI gives a 404.
    return single ? NotFound() : List("entries", ArrayOf(found));
}

Reply Groups(const Call& call) {
    std::vector<std::string> found;
    for (const auto& group : call.cms.groups) found.push_back(group.json);
    return List("contentEntryGroups", ArrayOf(found));
}

Reply GroupImage(const Call& call) {
    // The first variable segment is the project's id, already checked, so the group's id is the
    // second.
    const auto group = std::ranges::find(call.cms.groups, call.wild[1], &Catalogue::Group::id);
    return group == call.cms.groups.end() ? NotFound() : File(group->image);
}

// The folder's revision serves as the time stamp: a float cannot hold a time to the second.
Reply Definitions(const Call& call) {
    std::vector<std::string> modified, deleted;
    for (const auto& definition : call.cms.definitions) {
        // A client that sends back the time stamp 7 gets what changed at revision 8 or later.
        // Without "changedSince" the limit is 0 and every definition is sent, since revisions of
        // files start at 2. A float holds whole numbers exactly up to 16,777,216.
        if (static_cast<float>(definition.revision) <= call.Number("changedSince")) continue;
        // Catalogue leaves the text empty when the definition's file was removed.
        if (definition.json.empty()) {
            deleted.push_back(Quoted(definition.id));
        } else {
            modified.push_back(definition.json);
        }
    }
    return Reply::Success("\"timestamp\":" + std::to_string(call.cms.revision) + ",\"modifiedModules\":" +
                          ArrayOf(modified) + ",\"deletedModuleIds\":" + ArrayOf(deleted));
}

Reply LatestNews(const Call& call) {
    const auto since = DateTime::Parse(call.target.Query("date"));
    // The date is required; there is no default that would send all news.
    if (!since) return Reply::Failure(400, "Invalid date");
    std::vector<std::string> found;
    for (const auto& item : call.cms.news)
        if (item.released >= *since) found.push_back(item.json);
    return List("newsEntries", ArrayOf(found));
}

Reply Datasets(const Call& call) {
    return List("datasets", call.cms.datasetsJson);
}
Reply DatasetFile(const Call& call) {
    return File(call.cms.datasetFiles, call.wild[1]);
}
Reply Markers(const Call& call) {
    return List("markers", ArrayOf(call.cms.markersJson));
}
Reply Legal(const Call& call) {
    return List("legalNotes", call.cms.legalJson);
}
Reply Puzzles(const Call& call) {
    return List("puzzles", call.cms.puzzlesJson);
}

// What a request must show besides its path.
enum class Needs { Nothing, Key, KeyAndProjectInPath, KeyAndProjectInQuery };

// `answer` reads the variable segments by position, so a change to the pattern's wildcards must be
// matched in the function.
struct Route {
    std::string_view pattern;
    Needs needs;
    Reply (*answer)(const Call&);
};

using enum Needs;
constexpr Route kRoutes[] = {
    {"/contents/contententries", KeyAndProjectInQuery, AllEntries},
    {"/contents/contententries/*", KeyAndProjectInQuery, EntriesById},
    {"/contents/contententries/inrange/*", KeyAndProjectInPath, EntriesInRange},
    {"/contents/contententries/bytargetid/*", KeyAndProjectInQuery, EntryOfCloudTarget},
    {"/contents/contententries/bydatasetmarkername/*/*", KeyAndProjectInPath, EntryOfDatasetTarget},
    {"/contents/contententries/*/thumbnail", Key, Thumbnail},
    {"/contents/contententries/*/assets/*", Key, AssetFile},
    {"/contents/contententries/*/assetpacks/*/unityuis", Nothing, DescribedUIs},
    {"/contents/contententries/*/assetpacks/*/unityuis/*", Nothing, DescribedUIs},
    {"/projects/*/contententrygroups", KeyAndProjectInPath, Groups},
    {"/projects/*/contententrygroups/*/image", KeyAndProjectInPath, GroupImage},
    {"/projects/*/behaviourmodules/client", KeyAndProjectInPath, Definitions},
    {"/projects/*/legal", KeyAndProjectInPath, Legal},
    {"/datasetmarkers/datasets/*", KeyAndProjectInPath, Datasets},
    {"/datasetmarkers/datasets/*/xml/*", KeyAndProjectInPath, DatasetFile},
    {"/datasetmarkers/datasets/*/dat/*", KeyAndProjectInPath, DatasetFile},
    {"/markers/byproject/*", KeyAndProjectInPath, Markers},
    {"/news/latest", KeyAndProjectInQuery, LatestNews},
    {"/puzzles/byproject/*", KeyAndProjectInPath, Puzzles},
};

}  // namespace

Reply AnswerContentRequest(const Catalogue& catalogue, const Target& target) {
    Call call{catalogue, target};
    for (const Route& route : kRoutes) {
        // The same Call serves for every attempt, so after a match `wild` must hold the segments
        // of that pattern alone.
        if (!target.Matches(route.pattern, call.wild)) continue;
        // The key is checked before the project, so a request with both wrong gets the 401.
        if (route.needs != Nothing && target.Query("apikey") != catalogue.project.apiKey)
            return Reply::Failure(401, "Invalid API key");
        if (route.needs == KeyAndProjectInPath || route.needs == KeyAndProjectInQuery) {
            const std::string id =
                route.needs == KeyAndProjectInPath ? call.wild[0] : target.Query("projectid");
            if (id != catalogue.project.id) return Reply::Failure(404, "Unknown project");
        }
        return route.answer(call);
    }
    return NotFound();
}

}  // namespace quor::demo_cms
