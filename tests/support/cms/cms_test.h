#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "config/quor_client_handler.h"
#include "demo_cms/demo_cms.h"
#include "support/engine_test.h"

namespace quor::test {

// A busy panel that keeps what it is told.
class RecordingBusyPanel : public Component, public BusyIndicator {
public:
    bool shown = false;
    // A text that is set again and again is there once; the empty text that each showing sets is left out.
    std::vector<std::string> progressTexts;
    std::vector<std::string> infoTexts;

private:
    void Appear(BlendMode) override { shown = true; }
    void Disappear(BlendMode) override { shown = false; }
    void WriteProgress(const std::string& text) override { Keep(progressTexts, text); }
    void WriteInfo(const std::string& text) override { Keep(infoTexts, text); }

    static void Keep(std::vector<std::string>& texts, const std::string& text) {
        if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
    }
};

// As the first base of a fixture, it makes the CMS outlive the app's connections.
struct WithCms {
    explicit WithCms(const std::string& folder) : cms(folder) {}

    DemoCms cms;
};

// An engine with the real HTTP and picture back ends, a CMS of its own, and a client handler that
// is initialised for it. The store is empty until `Await(client->DataUpdate())`.
class CmsTest : protected WithCms, public EngineTest {
protected:
    // The project starts without content (see DemoCms::Put), unless a folder such as "demo" is given.
    explicit CmsTest(const std::string& folder = {});

    // Replaces the client handler, as a new start of the app would; `configure` may set it up.
    void Restart(const std::function<void(QuorClientHandler&)>& configure = {});

    AssetService& store() const { return client->AssetService(); }
    // The stored entry, which this does not mark as scanned; null when there is none.
    ContentEntryPtr Entry(const std::string& id) const;

    Handle<RecordingBusyPanel> busyPanel;
    Handle<QuorClientHandler> client;
};

}  // namespace quor::test
