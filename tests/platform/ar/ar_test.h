/*
 * Sets up a scene with an AR session and a camera on the real vision, dataset and capture back
 * ends. Show points the camera source at a demo file and starts the camera; Watch turns a
 * trackable's changes into signed names, which a case compares and clears with TakeEvents.
 */
#pragma once

#include "backends/camera/capture_camera.h"
#include "backends/capture/capture.h"
#include "backends/dataset/zip_dataset_reader.h"
#include "backends/vision/opencv_vision.h"
#include "platform/ar/ar_camera.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/camera.h"
#include "support/screen/screen_test.h"

namespace quor::test {

// A session with an AR camera, on the real back ends. The device's camera plays the demo's files.
class ArTest : public ScreenTest {
protected:
    ArTest() {
        device.Install<Vision>(std::make_unique<OpenCvVision>());
        device.Install<DatasetReader>(std::make_unique<ZipDatasetReader>());
        InstallCamera(true);
        view.gameObject().AddComponent<ArCamera>();
    }

    void InstallCamera(bool lockstep) {
        // A second call replaces the source, and the pointer follows, so that Show feeds the
        // camera installed last.
        source = &device.Install<CameraSource>(
            std::make_unique<CaptureCamera>("", CameraOptics{.tilt = 50}, lockstep, OpenCapture));
    }
    void Show(const std::string& file) {
        source->SetSource("demo/files/" + file);
        session.StartCamera();
    }
    // Notes "+name" and "-name" in `events`.
    void Watch(Trackable& trackable) {
        trackable.RegisterStateHandler(
            trackable, [this, &trackable](TrackableStatus, TrackableStatus current) {
                events.push_back((IsFound(current) ? "+" : "-") + trackable.TrackableName());
            });
    }
    using Events = std::vector<std::string>;
    Events TakeEvents() { return std::exchange(events, {}); }

    // The handlers write to `events` through this fixture, so the objects go and the frames run
    // while its members still exist.
    void TearDown() override {
        for (GameObject* object : scene().Roots()) object->Destroy();
        Frames();
    }

    Events events;
    CaptureCamera* source = nullptr;
    ArSession& session = scene().CreateObject("Session").AddComponent<ArSession>();
    Camera& view = scene().CreateObject("Camera").AddComponent<Camera>();
};

}  // namespace quor::test
