/*
 * Keeps the back ends in a list ordered by installation and finds them by interface type.
 */
#include "platform/device/device.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/errors.h"

namespace quor {

Device::~Device() {
    while (!backends.empty()) backends.pop_back();
}

void Device::Store(std::type_index interface, std::shared_ptr<void> backend) {
    // The new back end goes to the end even when it replaces one, so it counts as the latest
    // installed.
    std::erase_if(backends, [&](const auto& installed) { return installed.first == interface; });
    backends.emplace_back(interface, std::move(backend));
}

bool Device::Holds(std::type_index interface) const {
    return std::ranges::any_of(backends, [&](const auto& installed) { return installed.first == interface; });
}

const std::shared_ptr<void>& Device::Lookup(std::type_index interface) const {
    for (const auto& [type, backend] : backends) {
        if (type == interface) return backend;
    }
    throw Error(fmt::format("This device has no {}", interface.name()));
}

}  // namespace quor
