/*
 * Opens content entries from the archive and checks which viewer takes them, what is loaded and
 * which message appears when that fails. Each case starts the main scene with the archive open,
 * and that is also the state to which closing a message returns. Entries are fetched from the
 * asset service and handed to DisplayContent together with the source they are said to come from.
 * Loading goes on over several frames, so the cases wait for a message or for the busy panel to
 * go.
 */
#include "config/quor_client_handler.h"
#include "display/content_entry_display.h"
#include "display/roaming/roamview.h"
#include "platform/core/files.h"
#include "support/journey/markerless_test.h"
#include "ui/language/localization_service.h"

namespace quor {
namespace {

using enum GUIState;

class ContentRouting : public test::MarkerlessTest {
protected:
    void StartWithData() {
        StartMain();
        OpenArchive();
    }

    // Needs a started scene and an id that is in the store, because the search result is
    // dereferenced directly. Each call builds a new LoadedContentEntry, so two loads of the same
    // id are different objects.
    LoadedContentEntryPtr Load(const std::string& id) const {
        AssetService& store = root().quorClientHandler->AssetService();
        const ContentEntryPtr entry =
            *std::ranges::find(store.GetAllContentEntries(), id, &ContentEntry::_id);
        const AssetPackPtr pack = store.GetRootAssetPack(entry);
        return std::make_shared<LoadedContentEntry>(LoadedContentEntry{entry, pack, store.GetAsset(pack)});
    }
};

TEST_F(ContentRouting, TheSourceAndTheDeviceChooseTheViewer) {
    const struct {
        const char* deviceModel;
        ContentSelector source;
        GUIState viewer;
    } cases[] = {
        {"unknown", ContentSelector::MARKER_SCANNER, MARKER_TRACKER_GUI},
        {"unknown", ContentSelector::LOCATION_SCANNER, ROAM_VIEW_GUI},
        {"GOOGLE pixel 3", ContentSelector::LOCATION_SCANNER, GROUNDPLANE_TRACKER_GUI},
        {"GOOGLE pixel 3", ContentSelector::ARCHIVE, ROAM_VIEW_GUI},
    };
    StartWithData();
    // The choice saved for the archive does not decide the last case, which still ends in the roam
    // view.
    ViewSelector::Save(ContentSelector::ARCHIVE, ContentViewer::MARKER_TRACKER);
    EXPECT_EQ(app->engine().preferences.GetInt("ARCHIVE"), 1);
    for (const auto& [deviceModel, source, viewer] : cases) {
        // The model is read when content is displayed, so it can change between cases without a
        // restart. A location entry uses the ground plane on the Pixel and falls back to the roam
        // view on the unknown device.
        app->engine().device.model = deviceModel;
        root().DisplayContent(Load("aurora"), source);
        EXPECT_EQ(ui().CurrentState(), viewer) << deviceModel << int(source);
        Settle();
        EXPECT_EQ(app->Shows("Device is not supported"), viewer == GROUNDPLANE_TRACKER_GUI);
    }
}

TEST_F(ContentRouting, AnEntryWithoutAnAssetGivesItsOwnMessageAndThenTheErrorAction) {
    StartWithData();
    const LoadedContentEntryPtr loaded = Load("aurora");
    loaded->asset = nullptr;
    // Only German has a text of its own, so the first attempt shows the general message and the
    // second, after the change of language, this one.
    loaded->assetPack->assetMatchErrorMessage = {{"DE", "Nur am Sonntag"}};
    int errors = 0;

    root().DisplayContent(loaded, ContentSelector::ARCHIVE, [&] { ++errors; });
    app->Until("This content is not available for your device.");
    app->Tap("OK");
    LocalizationService::Instance().ChangeLanguage(Languages::DE);
    root().DisplayContent(loaded, ContentSelector::ARCHIVE, [&] { ++errors; });
    app->Until("Nur am Sonntag");
    // Going back closes the message just as OK does and runs the error action too, which makes
    // two. The null entry below comes without an action and still shows a message.
    GoBack();
    root().DisplayContent(nullptr, ContentSelector::ARCHIVE);
    app->Tap("OK");

    EXPECT_EQ(errors, 2);
    EXPECT_EQ(ui().CurrentState(), ARCHIVE_GUI);
    EXPECT_FALSE(root().currentContentEntry);
}

TEST_F(ContentRouting, TheCurrentViewerLoadsAnotherOrALostEntryButNotTheOneItShows) {
    StartWithData();
    std::vector<std::string> loads;
    root().onContentLoadedEvent.Add([&](const std::string& id) { loads.push_back(id); });
    const auto display = [&](const std::string& id) {
        root().DisplayContent(Load(id), ContentSelector::ARCHIVE);
        app->RunUntil([&] { return !IsActive("BusyPanel"); }, "the load");
        Settle();
    };
    display("aurora");
    // This is a new object for the entry on display, so the viewer has to recognise it by more
    // than its address; no second load is counted.
    display("aurora");
    display("windmill");
    // Once the display has stopped, the same id counts as lost and is loaded again.
    root().roamview->contentEntryDisplay->StopDisplaying();
    display("windmill");
    EXPECT_THAT(loads, testing::ElementsAre("aurora", "windmill", "windmill"));
}

TEST_F(ContentRouting, AFailedLoadInEachViewerIsToldAndClosingTheMessageGoesBack) {
    // The model file is cut to its first 2000 bytes before the start, so the download succeeds and
    // only the reading of it fails.
    cms.Put("files/lighthouse.glb", ReadFile("demo/files/lighthouse.glb")->substr(0, 2000));
    StartWithData();
    const struct {
        const char* deviceModel;
        ContentSelector source;
        GUIState viewer;
    } cases[] = {
        {"unknown", ContentSelector::MARKER_SCANNER, MARKER_TRACKER_GUI},
        {"GOOGLE pixel 3", ContentSelector::LOCATION_SCANNER, GROUNDPLANE_TRACKER_GUI},
        {"unknown", ContentSelector::ARCHIVE, ROAM_VIEW_GUI},
    };
    for (const auto& [deviceModel, source, viewer] : cases) {
        app->engine().device.model = deviceModel;
        root().DisplayContent(Load("lighthouse"), source);
        app->Until("Loading failed");
        EXPECT_EQ(ui().CurrentState(), viewer);
        EXPECT_FALSE(IsActive("BusyPanel"));
        app->Tap("Close");
        Settle();
        // Each round has to end in the archive, from which the next one sets out.
        EXPECT_EQ(ui().CurrentState(), ARCHIVE_GUI) << int(viewer);
    }
}

}  // namespace
}  // namespace quor
