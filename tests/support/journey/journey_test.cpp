/*
 * Gives each journey its own copy of the packaged files, pointed at the test's CMS, and starts the
 * app on it under a driver.
 */
#include "support/journey/journey_test.h"

#include <filesystem>

namespace quor::test {
namespace {

// Tests also run under sanitizers, on a busy machine.
constexpr double kPatience = 120;

}  // namespace

JourneyTest::JourneyTest() : options{.dataDir = dataFolder.Path(), .assetsDir = packagedFolder.Path()} {
    std::filesystem::copy(PACKAGED_FOLDER, packagedFolder.Path(), std::filesystem::copy_options::recursive);
    // After the copy, so that this configuration replaces a packaged one of the same name.
    cms.Config().Save(packagedFolder / "demoConfig.cry");
    options.trialHost = cms.Url();
}

void JourneyTest::Start(const std::string& scene) {
    // Ends the old app before the new one opens the same data folder; the assignment alone would
    // let both overlap.
    app.reset();
    options.scene = scene;
    app = std::make_unique<drive::Driver>(options);
    app->patience = kPatience;
}

Bitmap JourneyTest::Shot(const std::string& name) {
    Bitmap picture = app->Shot();
    KeepPicture(picture, name);
    return picture;
}

}  // namespace quor::test
