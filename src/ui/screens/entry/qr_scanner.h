#pragma once

#include <memory>
#include <string>

#include "platform/ar/camera_texture.h"
#include "platform/widgets/image.h"

namespace quor {

class LogInScreen;

// Shows the camera's picture and looks in it for a QR code with a project configuration. It decodes
// on a worker, one picture at a time, and stops at the first code, good or bad.
class QRScanner final : public Component {
public:
    void InitializeScan();
    // Ends the scan and frees the camera.
    void Stop();
    // Stores the text of a code as the app's project. False, with nothing changed, when it lacks the
    // project id, the API key or an http(s) host, or cannot be saved.
    bool SaveFile(const std::string& text);

    std::string ConfigPersistentPath() const;

    std::string projectConfig = "projectConfig.json";
    Handle<LogInScreen> screen;
    Handle<Image> webCamImage;
    // At most one of these shows: while scanning, without a picture, and after a rejected code.
    Handle<GameObject> aimHint, cameraProblemHint, rejectedHint;

private:
    void Update() override;
    void OnDestroy() override { Stop(); }

    Task<> Scann();
    void OnDecoded(const std::string& text);

    CameraTexture webCamTexture;
    std::shared_ptr<const Bitmap> picture;  // the newest
    RoutineId scann = 0;
    bool cameraStarted = false;
    bool found = false;
};

}  // namespace quor
