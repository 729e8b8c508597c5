#pragma once

#include "platform/device/location_service.h"

namespace quor::GeoExtension {

// Along the great circle, in metres.
float Distance(LocationInfo l1, LocationInfo l2);

}  // namespace quor::GeoExtension
