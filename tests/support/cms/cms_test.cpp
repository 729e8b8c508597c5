/*
 * Sets up the app's client against a CMS of the test's own, with the real HTTP client and picture
 * codec in place before the first start.
 */
#include "support/cms/cms_test.h"

#include "backends/http/curl_http_client.h"
#include "backends/image/png_jpeg_codec.h"
#include "behaviour/library/module_library.h"
#include "platform/engine/game_object.h"

namespace quor::test {

CmsTest::CmsTest(const std::string& folder) : WithCms(folder) {
    RegisterModuleLibrary();
    device.Install<HttpClient>(std::make_unique<CurlHttpClient>());
    device.Install<ImageCodec>(std::make_unique<PngJpegCodec>());
    cms.Config().Save(dataFolder / "projectConfig.json");
    busyPanel = scene().CreateObject("BusyPanel").AddComponent<RecordingBusyPanel>();
    Restart();
}

void CmsTest::Restart(const std::function<void(QuorClientHandler&)>& configure) {
    if (client) {
        // The old handler is destroyed and a frame is run before the new one is created, so that
        // the two do not overlap.
        client->gameObject().Destroy();
        Frames();
    }
    client = scene().CreateObject("QuorClientHandler").AddComponent<QuorClientHandler>();
    // Settings have to be made before Init, which starts the handler with them.
    if (configure) configure(*client);
    client->Init(busyPanel);
}

// Goes through the stored entries and asks the CMS nothing, so an expectation does not change what
// it checks.
ContentEntryPtr CmsTest::Entry(const std::string& id) const {
    for (const ContentEntryPtr& entry : store().GetAllContentEntries())
        if (entry->_id == id) return entry;
    return nullptr;
}

}  // namespace quor::test
