#pragma once

#include <string>

#include "platform/engine/component.h"

namespace quor {

class ContentEntryDisplay;
class HelloARCore;

// Has the session track the markers of the store's datasets, and joins each to the MarkerScanner on
// this object.
class DynamicDataSetLoader final : public Component {
public:
    // How wide every marker is in the world, whatever its printed size.
    static constexpr float kTargetScale = 10;

    // Loads all datasets, now or as soon as the session has started.
    void Initialize(HelloARCore& root);
    // Takes the path of the description file. An unusable dataset is logged and skipped.
    void LoadDataSet(const std::string& path);

    Handle<ContentEntryDisplay> ceDisplay;  // stops when a target is lost

private:
    void LoadAllDataSets();
    void Join(GameObject& target);
    void OnTrackingLost();

    Handle<HelloARCore> helloARCore;
};

}  // namespace quor
