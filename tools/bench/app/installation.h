#pragma once

#include <filesystem>

#include "app/main_scene.h"
#include "demo_cms/demo_cms.h"
#include "platform/core/guid.h"

namespace quor::bench {

// The app newly installed, for an empty CMS of its own, and set to start in the main scene.
struct Installation {
    Installation() {
        std::filesystem::create_directories(options.dataDir);
        cms.Config().Save(options.dataDir + "/projectConfig.json");
    }
    ~Installation() { std::filesystem::remove_all(options.dataDir); }

    DemoCms cms;
    const Options options{.dataDir = std::filesystem::temp_directory_path() / ("quor-bench-" + NewGuid()),
                          .assetsDir = PACKAGED_FOLDER,
                          .scene = kMainScene};
};

}  // namespace quor::bench
