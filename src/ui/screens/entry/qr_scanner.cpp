#include "ui/screens/entry/qr_scanner.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/completion.h"
#include "platform/core/text.h"
#include "platform/device/qr_decoder.h"
#include "platform/device/vibrator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "ui/screens/entry/log_in_screen.h"
#include "util/json/json_serializer.h"

namespace quor {
namespace {

CameraSource& DeviceCamera() {
    return Engine::Current().device.Get<CameraSource>();
}

bool IsWebAddress(const std::string& text) {
    const std::string address = ToLower(text);
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    if (std::ranges::any_of(address, [](unsigned char byte) { return byte <= ' '; })) return false;
    const std::size_t server = address.find("//") + 2;
    return server < address.size() && address.find_first_of("/?#:", server) != server;
}

}  // namespace

std::string QRScanner::ConfigPersistentPath() const {
    return std::filesystem::path(Engine::Current().device.persistentDataPath) / projectConfig;
}

void QRScanner::InitializeScan() {
    found = false;
    DeviceCamera().Start();
    cameraStarted = true;
    StopRoutine(scann);
    scann = StartRoutine(Scann());
}

void QRScanner::Stop() {
    StopRoutine(std::exchange(scann, 0));
    picture.reset();
    if (std::exchange(cameraStarted, false)) DeviceCamera().Stop();
}

void QRScanner::Update() {
    const bool problem = cameraStarted && !DeviceCamera().Problem().empty();
    aimHint->SetActive(cameraStarted && !problem && !found);
    cameraProblemHint->SetActive(problem);
    rejectedHint->SetActive(cameraStarted && !problem && found);

    const CameraFrame frame =
        cameraStarted ? DeviceCamera().Frame(Engine::Current().Time().time) : CameraFrame();
    picture = frame.picture;
    webCamImage->SetTexture(webCamTexture.Show(frame));
    webCamImage->color = frame ? Color::White() : Color::Clear();
}

Task<> QRScanner::Scann() {
    const auto decoder = Engine::Current().device.Share<QrDecoder>();
    for (std::shared_ptr<const Bitmap> tried;;) {
        co_await NextFrame();
        if (!picture || picture == tried) continue;
        tried = picture;
        const std::optional<std::string> text = co_await RunOnWorker([decoder, tried] {
            std::optional<std::string> decoded;
            LogErrorsOf([&] { decoded = decoder->Decode(*tried); });
            return decoded;
        });
        if (!text) continue;
        scann = 0;
        co_return OnDecoded(*text);
    }
}

void QRScanner::OnDecoded(const std::string& text) {
    found = true;
    Engine::Current().device.Get<Vibrator>().Vibrate();
    LogInfo("Decoded a QR code");  // its text holds keys
    if (!SaveFile(text)) return;
    Stop();
    screen->LoadMain();
}

bool QRScanner::SaveFile(const std::string& text) {
    const auto config = FromJson<std::optional<ProjectConfig>>(text);
    if (!config || config->projectAPIKey.empty() || config->projectId.empty() ||
        !IsWebAddress(config->host)) {
        LogWarning("The QR code is no project configuration");
        return false;
    }
    if (!screen->StoreProject(*config)) return false;
    Engine::Current().preferences.SetInt("projectConfig", 1);
    return true;
}

}  // namespace quor
