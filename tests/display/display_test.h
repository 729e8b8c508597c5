#pragma once

#include <string>
#include <vector>

#include "app/roaming_viewer.h"
#include "app/thumbnail_rig.h"
#include "display/content_entry_display.h"
#include "display/roaming/roamview.h"
#include "display/roaming/roamview_cam_controller.h"
#include "support/cms/cms_test.h"
#include "support/models/bundles.h"
#include "support/screen/pictures.h"
#include "support/vector_matchers.h"

namespace quor::test {

// A scene root that notes what it is told: "busy", "bounds", "idle", "loaded ID" and "failed". Its busy
// panel notes only what the display's hold may still change.
struct RecordingHost final : DisplayHost, BusyIndicator {
    BusyHold ShowBusyPanel(const std::string&) override { return Hold(BlendMode::BLEND); }
    void ShowLoadingFailure(const ContentEntryDisplay&) override { events.push_back("failed"); }

    std::vector<std::string> events;

private:
    void Appear(BlendMode) override { events.push_back("busy"); }
    void Disappear(BlendMode) override { events.push_back("idle"); }
    void WriteProgress(const std::string&) override {}
    void WriteInfo(const std::string&) override {}
};

// The app's roaming viewer, switched on, and its thumbnail rig, over a CMS that serves the demo.
class DisplayTest : public CmsTest {
protected:
    DisplayTest();

    // An entry of one model pack, with further keys for the entry and for the pack.
    void PutModel(const std::string& id, std::string bundle, const std::string& entryKeys = {},
                  const std::string& packKeys = {});
    // The stored entry after a data update, and the same with its files downloaded.
    ContentEntryPtr Listed(const std::string& id);
    ContentEntryPtr Downloaded(const std::string& id);

    void Start(const std::string& id);
    // Until no transfer or job is left, and the display has reported.
    void Settle();
    // Start, Settle, and the camera's flight.
    void Show(const std::string& id);
    Bitmap Shot(const std::string& name = {});

    // The roots of the shown packs.
    std::vector<GameObject*> Packs() const;
    Transform& Eye() const;

    RecordingHost& host;
    RoamingViewer viewer;
    ThumbnailRig thumbnails;
    ContentEntryDisplay& display;
};

}  // namespace quor::test
