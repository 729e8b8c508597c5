#pragma once

#include <string>

#include "demo_cms/catalogue.h"
#include "demo_cms/json_edit.h"

namespace quor::demo_cms {

// The file of that name in "files/". Throws Error when there is none.
ServedFile RequireFile(const ContentFolder& folder, const std::string& name);

// Replaces the file name under `key`, if there is one, by its file record, and gives that file. A
// glTF binary becomes a packaged model file, whose model is named by the record's "prefabPath".
ServedFile ExpandFile(const ContentFolder& folder, Json& record, const char* key);

}  // namespace quor::demo_cms
