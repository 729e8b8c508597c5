#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "demo_cms/content_folder.h"
#include "platform/core/date_time.h"
#include "platform/device/location_service.h"

namespace quor::demo_cms {

struct ServedFile {
    std::string name;
    Bytes bytes;  // null for no file
};

struct ProjectSettings {
    explicit ProjectSettings(const ContentFolder& folder);

    std::string id, name, description, apiKey;
    std::string recognitionKey, recognitionSecret;
    std::string email, username, password;  // of the one account
};

// All that the CMS serves, worked out from a folder as docs/demo-cms.md describes it. Every text
// called `json` is in the form that the app receives. It never changes, so any thread may read it.
struct Catalogue {
    struct DescribedUI {
        std::string id, packId, json;
        Bytes description;
    };
    struct Entry {
        std::string id, json, jsonWithoutBehaviours;
        bool devOnly = false;
        std::optional<LocationInfo> location;
        ServedFile thumbnail;
        std::map<std::string, ServedFile> assets;
        std::vector<DescribedUI> uis;
    };
    struct Group {
        std::string id, json;
        ServedFile image;
    };
    struct Definition {
        std::string id, json;  // no text once deleted
        int revision = 0;
    };
    struct NewsItem {
        DateTime released;
        std::string json;
    };

    // Throws Error, naming the file, for anything that is malformed or missing.
    explicit Catalogue(const ContentFolder& folder);

    // Null for an unknown id.
    const Entry* FindEntry(const std::string& id) const;

    ProjectSettings project;
    int revision;
    std::vector<Entry> entries;
    std::vector<Group> groups;
    std::vector<std::string> markersJson;
    std::map<std::string, std::string> entryIdByTargetId;
    std::map<std::string, std::string> entryIdByDatasetTarget;
    std::string datasetsJson;
    std::map<std::string, ServedFile> datasetFiles;
    std::vector<Definition> definitions;
    std::vector<NewsItem> news;
    std::string legalJson;
    std::string puzzlesJson;
};

}  // namespace quor::demo_cms
