/*
 * Turns a content folder into the texts and files that the CMS serves, all of it while the
 * Catalogue is constructed. Each JSON file passes through Read, which parses it, hands it to a
 * callback for editing and puts the path before any error. ReadList does the same per array
 * element and returns the edited array as text. The project settings are read first, because news
 * and puzzles are stamped with the project's id.
 */
#include "demo_cms/catalogue.h"

#include <algorithm>
#include <ctime>
#include <functional>

#include <fmt/chrono.h>

#include "demo_cms/entry_reader.h"
#include "demo_cms/served_files.h"
#include "platform/core/errors.h"

namespace quor::demo_cms {
namespace {

// A missing file is not read.
void Read(const ContentFolder& folder, const std::string& path, const std::function<void(Json&)>& use) {
    const Bytes bytes = folder.Find(path);
    // Find gives null for a removed file as well as for one that never existed, so in both cases
    // `use` is not called and the caller's defaults stand.
    if (!bytes) return;
    try {
        Json json = Parse(*bytes);
        use(json);
    } catch (const Error& error) {
        throw Error(path + ": " + error.what());
    }
}

// Gives the array as `use` has left it.
std::string ReadList(const ContentFolder& folder, const std::string& path,
                     const std::function<void(Json&)>& use) {
    // Stays as it is when the file is missing, so the reply built from it still holds a valid
    // array.
    std::string text = "[]";
    Read(folder, path, [&](Json& array) {
        for (Json* element : ElementsOf(array)) use(*element);
        text = Print(array);
    });
    return text;
}

// "daysAgo" keeps the demo's news from growing too old to be listed.
Catalogue::NewsItem ReadNewsItem(Json& item) {
    // Fractions of a day count: 1.5 gives 129600 seconds.
    const auto age = static_cast<std::time_t>(NumberOf(item, "daysAgo") * 24 * 60 * 60);
    Take(item, "daysAgo");
    const std::string date =
        Default(item, "releaseDate", fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr) - age)));
    const auto released = DateTime::Parse(date);
    // Thrown inside Read's callback, so the message gains "news.json: " in front.
    if (!released) throw Error(date + " is no date");
    return {*released, Print(item)};
}

}  // namespace

ProjectSettings::ProjectSettings(const ContentFolder& folder) {
    Read(folder, "project.json", [&](Json& project) {
        id = TextOf(project, "_id");
        name = TextOf(project, "name");
        description = TextOf(project, "description");
        apiKey = TextOf(project, "apikey");
        recognitionKey = TextOf(project, "recognitionKey");
        recognitionSecret = TextOf(project, "recognitionSecret");
        const Json account = Take(project, "account");
        // The account is optional. Without it the e-mail address stays empty, which Accounts takes
        // as having no account to add.
        if (account.IsNull()) return;
        email = TextOf(account, "email");
        username = TextOf(account, "username");
        password = TextOf(account, "password");
    });
}

Catalogue::Catalogue(const ContentFolder& folder) : project(folder), revision(folder.Revision()) {
    for (const auto& file : folder.JsonFilesIn("entries")) {
        const std::string& name = file.first;
        Read(folder, "entries/" + name + ".json",
             [&](Json& record) { AddEntry(*this, folder, name, record); });
    }
    for (const auto& [name, file] : folder.JsonFilesIn("definitions")) {
        // Added before the file is read: for a removed file Read does nothing, and the definition
        // stays in the list with an empty json, which the routes report as deleted. The reference
        // holds only until the next emplace_back, which may move the elements.
        Definition& definition = definitions.emplace_back(Definition{.id = name, .revision = file.revision});
        Read(folder, "definitions/" + name + ".json", [&](Json& record) {
            // The file's name is the id, whatever the record itself says.
            SetText(record, "uniqueID", definition.id);
            definition.json = Print(record);
        });
    }
    ReadList(folder, "groups.json", [&](Json& group) {
        // Comes before Print, so that whatever ExpandFile changes in the group is part of the
        // text.
        ServedFile image = ExpandFile(folder, group, "image");
        groups.push_back({TextOf(group, "_id"), Print(group), std::move(image)});
    });
    datasetsJson = ReadList(folder, "datasets.json", [&](Json& dataset) {
        for (const char* key : {"xml", "dat"})
            datasetFiles[TextOf(dataset, key)] = RequireFile(folder, TextOf(dataset, key));
    });
    ReadList(folder, "news.json", [&](Json& item) {
        SetText(item, "projectId", project.id);
        news.push_back(ReadNewsItem(item));
    });
    legalJson = ReadList(folder, "legal.json", [](Json&) {});
    puzzlesJson =
        ReadList(folder, "puzzles.json", [&](Json& puzzle) { SetText(puzzle, "projectId", project.id); });
}

const Catalogue::Entry* Catalogue::FindEntry(const std::string& id) const {
    // The pointer leads into `entries`, so it is valid only as long as this Catalogue.
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace quor::demo_cms
