#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "demo_cms/demo_cms.h"
#include "drive/driver.h"
#include "support/log_capture.h"
#include "support/screen/pictures.h"
#include "support/temp_folder.h"

namespace quor::test {

// The whole app, newly installed, under the driver: `Start(); app->Tap("Archive");`
class JourneyTest : public testing::Test {
protected:
    JourneyTest();

    // Starts the app with `options`, in that scene or else the intro. One that runs is ended first; its
    // data folder stays.
    void Start(const std::string& scene = {});
    // See KeepPicture.
    Bitmap Shot(const std::string& name);

    DemoCms cms{"demo"};  // the packaged configuration and the login screen lead here
    LogCapture log;
    TempFolder dataFolder;
    TempFolder packagedFolder;  // a copy of the app's packaged files
    Options options;
    std::unique_ptr<drive::Driver> app;
};

}  // namespace quor::test
