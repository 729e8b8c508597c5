#pragma once

#include <algorithm>
#include <string>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/device/image_codec.h"
#include "platform/widgets/input_field.h"
#include "support/journey/main_scene_test.h"

namespace quor::test {

// The start screen with its log-in, registration and QR scan, and the main scene that they lead to.
class StartSceneTest : public MainSceneTest {
protected:
    StartSceneTest() { options.trialCms = "https://cms.example.org"; }
    ~StartSceneTest() override { app.reset(); }

    void StartLogin() {
        Start("StartSceneQR");
        app->Until("Choose a project");
    }
    // Types into that input field in place of what it holds.
    void Fill(const std::string& field, const std::string& text) {
        app->Tap(field);
        Require(InputField::Focused(app->scene())).SetText("");
        app->Type(text);
    }
    // The camera sees a QR code of that text.
    void HoldUpCode(const std::string& text) {
        const ZXing::BitMatrix code = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                          .setMargin(8)
                                          .encode(std::wstring(text.begin(), text.end()), 480, 480);
        Bitmap picture(code.width(), code.height());
        std::ranges::fill(picture.pixels, 255);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                std::fill_n(picture.At(x, y), 3, code.get(x, y) ? 0 : 255);
        }
        WriteFileAtomically(packagedFolder / "code.png",
                            app->engine().device.Get<ImageCodec>().EncodePng(picture));
        app->SetCamera(packagedFolder / "code.png");
    }

    const std::string configFile = dataFolder / "projectConfig.json";
};

}  // namespace quor::test
