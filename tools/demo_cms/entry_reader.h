#pragma once

#include <string>

#include "demo_cms/catalogue.h"
#include "demo_cms/json_edit.h"

namespace quor::demo_cms {

// Adds what one file of "entries/" describes: the entry, its files and its markers.
void AddEntry(Catalogue& catalogue, const ContentFolder& folder, const std::string& fileName, Json& record);

}  // namespace quor::demo_cms
