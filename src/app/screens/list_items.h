#pragma once

#include "ui/screens/forward.h"

// The templates of the archive's items.
namespace quor {

CEGroupListItem& BuildGroupItem(GameObject& list);
ContentEntryListItem& BuildEntryItem(GameObject& list);

}  // namespace quor
