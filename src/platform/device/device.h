#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"

namespace quor {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

struct ScreenMetrics {
    int width = 540;  // pixels
    int height = 960;
    float dpi = 240;

    Vector2 Size() const { return {width, height}; }
    // A window has no notch.
    Rect SafeArea() const { return {{}, Size()}; }
};

// The machine as the app sees it: a description, and one back end per interface of this folder.
// Whoever starts the engine fills it in. Main thread only, though a back end may allow more.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Back ends go in the reverse order of their installation.
    ~Device();

    // Installs a back end of `Interface`, in place of any earlier one.
    template <class Interface, class Backend>
    Backend& Install(std::unique_ptr<Backend> backend) {
        Backend& installed = *backend;
        Store(typeid(Interface), std::shared_ptr<Interface>(std::move(backend)));
        return installed;
    }

    template <class Interface>
    bool Has() const {
        return Holds(typeid(Interface));
    }

    // Throws Error when no back end of `Interface` is installed.
    template <class Interface>
    Interface& Get() const {
        return *Share<Interface>();
    }

    // For a worker job, which must own what it uses.
    template <class Interface>
    std::shared_ptr<Interface> Share() const {
        return std::static_pointer_cast<Interface>(Lookup(typeid(Interface)));
    }

    std::string persistentDataPath;  // the folder that the app writes to
    std::string packagedDataPath;    // the folder of the files that come with the app
    std::string model = "Linux desktop";
    std::string locale = "en-US";
    std::string appVersion = "1.0.0";
    ScreenMetrics screen;
    NetworkReachability network = NetworkReachability::ViaLocalArea;

private:
    void Store(std::type_index interface, std::shared_ptr<void> backend);
    bool Holds(std::type_index interface) const;
    const std::shared_ptr<void>& Lookup(std::type_index interface) const;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> backends;
};

}  // namespace quor
