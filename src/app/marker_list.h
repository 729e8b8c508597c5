#pragma once

#include <vector>

#include "config/project_config.h"
#include "platform/ar/cloud_recognizer.h"

namespace quor {

// The project's markers as the CMS lists them, for the cloud recogniser. Fails with Error when there
// is no list, not even an earlier one.
Task<std::vector<CloudTarget>> DownloadMarkerList(ProjectConfig project);

}  // namespace quor
