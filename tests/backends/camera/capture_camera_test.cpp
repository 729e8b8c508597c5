#include "backends/camera/capture_camera.h"

#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "backends/capture/capture.h"
#include "backends/image/png_jpeg_codec.h"
#include "platform/core/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor {
namespace {

constexpr const char* kClip = "demo/files/floor.mp4";  // 8 s at 30 frames a second

bool SamePixels(const CameraFrame& a, const CameraFrame& b) {
    return a.picture->pixels == b.picture->pixels;
}

TEST(CaptureCamera, PlaysAFileByGameTimeWhileStartedAndLoops) {
    CaptureCamera camera(kClip, {}, true, OpenCapture);
    EXPECT_FALSE(camera.Frame(0));
    camera.Start();
    const CameraFrame first = camera.Frame(100);
    std::set<double> times;
    for (int step = 0; step < 60; ++step) times.insert(camera.Frame(100 + step / 60.0).time);
    EXPECT_EQ(times.size(), 30u);

    const CameraFrame later = camera.Frame(101);
    EXPECT_FALSE(SamePixels(later, first));
    camera.Stop();
    EXPECT_FALSE(camera.Frame(102));
    camera.Start();
    EXPECT_TRUE(SamePixels(camera.Frame(200), later));
    EXPECT_TRUE(SamePixels(camera.Frame(207), first));
}

TEST(CaptureCamera, ShowsAStillPictureUprightAndOpaque) {
    const test::TempFolder folder;
    WriteFileAtomically(folder / "clear%d.png", PngJpegCodec().EncodePng(Bitmap(3, 2)));
    CaptureCamera camera(folder / "clear%d.png", {}, true, OpenCapture);
    camera.Start();
    const CameraFrame first = camera.Frame(0), second = camera.Frame(1);
    EXPECT_EQ(first.picture->pixels, std::vector<std::uint8_t>(3 * 2 * 4, 255));
    EXPECT_EQ(second.picture, first.picture);
    EXPECT_GT(second.time, first.time);

    // The note that a phone held upright puts into its photographs.
    using namespace std::string_literals;
    const std::string exif =
        "\xFF\xE1\0\x22"
        "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0"s;
    WriteFileAtomically(folder / "photo.jpg", ReadFile("demo/files/marker-orbit.jpg")->insert(2, exif));
    camera.SetSource(folder / "photo.jpg");
    EXPECT_EQ(camera.Frame(2).picture->width, 900);
}

TEST(CaptureCamera, AnUnusableSourceIsAProblemAndALogLine) {
    const test::TempFolder folder;
    WriteFileAtomically(folder / "junk.mp4", std::string(5000, 'x'));
    WriteFileAtomically(folder / "list.mp4", "ffconcat version 1.0\nfile real.mp4\n");
    WriteFileAtomically(folder / "real.mp4", ReadFile(kClip).value());
    for (const std::string& source :
         std::vector<std::string>{"", folder / "missing.mp4", folder / "junk.mp4", folder / "list.mp4",
                                  folder.Path(), "http://127.0.0.1:9/a.mp4", "/dev/null", "/dev/video99"}) {
        SCOPED_TRACE(source);
        const test::LogCapture log;
        CaptureCamera camera(source, {}, false, OpenCapture);
        camera.Start();
        while (camera.Problem().empty() && !camera.Frame(0)) std::this_thread::yield();
        EXPECT_FALSE(camera.Frame(1));
        EXPECT_EQ(log.Entries(), std::vector{camera.Problem()});
        camera.SetSource(kClip);
        EXPECT_EQ(camera.Problem(), "");
    }
}

}  // namespace
}  // namespace quor
