#include <malloc.h>

#include <algorithm>

#include <benchmark/benchmark.h>

#include "backends/gl/gl_graphics.h"
#include "backends/gl/offscreen_context.h"
#include "backends/media/decoded_video.h"
#include "backends/media/local_file.h"
#include "backends/pdf/poppler_renderer.h"
#include "bench/media/sample_files.h"
#include "bench/stopwatch.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture.h"
#include "platform/engine/video_player.h"

namespace quor::bench {
namespace {

// Unlike a count of operator new, this sees the libraries' memory too.
double HeapMegabytes() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

// Plays every picture into a texture, as fast as they come.
template <class EachFrame>
void PlayThrough(const SampleFiles& files, const std::string& path, EachFrame eachFrame) {
    Device device;
    device.persistentDataPath = files.Folder();
    device.Install<MediaDecoder>(std::make_unique<FfmpegDecoder>(VideoPacing::WaitForPictures));
    Engine engine(device);
    auto& player = engine.scene().CreateObject("video").AddComponent<VideoPlayer>();
    player.url = path;
    player.targetTexture = std::make_shared<Texture>(1, 1);
    player.targetTexture->mipmaps = false;
    for (player.Play(); player.IsPlaying(); eachFrame(player.targetTexture)) {
        if (!player.IsPrepared()) engine.loop.WaitForMail(1);
        engine.Step(1.0 / 30);
    }
}

// The target for `ofBareDecoding` is 0.6 or more. Both sides decode with the same number of threads.
// Each picture is drawn, very small, since that is what makes the renderer upload it.
void VideoToTexture1080p(benchmark::State& state) {
    constexpr int kFrames = 240;
    const SampleFiles files;
    const std::string path = files.Video(1920, 1080, kFrames);
    const ScreenMetrics screen{.width = 16, .height = 16};
    GlGraphics graphics(std::make_shared<OffscreenContext>(), screen);
    double bare = 0, played = 0, pictures = 0;
    for (auto _ : state) {
        bare += SecondsOf([&] {
            ffmpeg::TrackDecoder decoder(ffmpeg::OpenLocalFile(path), AVMEDIA_TYPE_VIDEO,
                                         ffmpeg::VideoDecodingThreads());
            for (const ffmpeg::Owned<AVFrame> frame(av_frame_alloc()); decoder.Next(*frame);) {
            }
        });
        std::uint32_t uploads = 0;
        played += SecondsOf([&] {
            PlayThrough(files, path, [&](const std::shared_ptr<Texture>& texture) {
                DrawList list;
                list.Add({.rect = screen.SafeArea()}, Matrix4(), {texture});
                graphics.DrawFrame(Engine::Current().scene(), std::array{&std::as_const(list)});
                uploads = texture->Version() - 1;
            });
        });
        pictures += uploads;
    }
    state.counters["picturesPerSecond"] = pictures / played;
    state.counters["ofBareDecoding"] = pictures / played / (double(kFrames * state.iterations()) / bare);
}
BENCHMARK(VideoToTexture1080p)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// The argument is the length in seconds.
void VideoMemory(benchmark::State& state) {
    const SampleFiles files;
    const std::string path = files.Video(480, 270, static_cast<int>(state.range(0)) * 30);
    const double before = HeapMegabytes();
    double peak = 0;
    for (auto _ : state)
        PlayThrough(files, path, [&](const auto&) { peak = std::max(peak, HeapMegabytes()); });
    state.counters["peakMB"] = peak - before;
}
BENCHMARK(VideoMemory)->Arg(5)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

// The argument is the number of pages, each of which is shown once.
void PdfMemory(benchmark::State& state) {
    const SampleFiles files;
    const std::string path = files.Pdf(static_cast<int>(state.range(0)));
    // The fonts are looked up once for the whole program.
    PopplerRenderer().Open(path, "")->RenderPage(0, 10, 10);
    const double before = HeapMegabytes();
    double peak = 0;
    for (auto _ : state) {
        const auto document = PopplerRenderer().Open(path, "");
        for (int page = 0; page < document->PageCount(); ++page) {
            const Bitmap shown = document->RenderPage(page, 540, 960);
            peak = std::max(peak, HeapMegabytes());
        }
    }
    state.counters["peakMB"] = peak - before;
}
BENCHMARK(PdfMemory)->Arg(10)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench
