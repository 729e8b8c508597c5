#pragma once

#include "platform/device/http_client.h"

namespace quor {

// Sends through the device's HTTP back end. While the device reports no network it fails untried.
Task<HttpResponse> Transfer(HttpRequest request);

}  // namespace quor
