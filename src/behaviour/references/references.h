#pragma once

// The objects that graphs pass around, by std::shared_ptr: whoever resolves one does so for every holder.
#include "behaviour/references/asset_pack_reference.h"
#include "behaviour/references/color_string.h"
#include "behaviour/references/game_object_reference.h"
#include "behaviour/references/material_references.h"
#include "behaviour/references/media_references.h"
