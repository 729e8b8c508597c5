/*
 * Makes a video and a PDF by computation, for benchmarks that need input of a chosen size. The
 * constructor creates a temporary folder, both makers write into it and the destructor removes it,
 * so a returned path is good while the object lives. Each video frame goes from the painter
 * through the H.264 encoder to the MP4 muxer. File names come from the arguments, so equal
 * arguments write to the same path again.
 */
#include "bench/media/sample_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include <fmt/core.h>

#include "backends/media/ffmpeg.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/scope_exit.h"

namespace quor::bench {
namespace {

using ffmpeg::Check;
using ffmpeg::Owned;

constexpr int kPatternSide = 512;
constexpr const char* kFailure = "Could not make the sample video";

std::vector<std::uint8_t> GrainyPattern() {
    // The default seed gives the same grain in each run.
    std::mt19937 random;
    std::vector<std::uint8_t> pattern;
    for (int y = 0; y < kPatternSide; ++y) {
        for (int x = 0; x < kPatternSide; ++x) {
            // The waves repeat after 128 columns and 64 rows, which both divide 512, so they wrap
            // without a seam.
            const double waves = std::sin(x * M_PI / 64) * std::cos(y * M_PI / 32);
            pattern.push_back(static_cast<std::uint8_t>(110 + 70 * waves + random() % 24));
        }
    }
    return pattern;
}

// Rows move at different speeds, so no single motion explains a picture.
void Paint(AVFrame& frame, int number) {
    static const std::vector<std::uint8_t> pattern = GrainyPattern();
    for (int plane = 0; plane < 3; ++plane) {
        const int shrink = plane == 0 ? 1 : 2;
        for (int y = 0; y < frame.height / shrink; ++y) {
            const std::uint8_t* row = &pattern[(y + 40 * plane) % kPatternSide * kPatternSide];
            // Bands of 100 luma rows move 1, 2, 3 and more pixels per picture. For picture 10,
            // luma row 250 shifts by 30 and the matching chroma row 125 by 15, so colour stays
            // with brightness.
            const int shift = number * (1 + y * shrink / 100) / shrink;
            for (int x = 0; x < frame.width / shrink; ++x) {
                frame.data[plane][y * frame.linesize[plane] + x] = row[(x + shift) % kPatternSide];
            }
        }
    }
    frame.pts = number;
}

Owned<AVCodecContext> OpenEncoder(int width, int height) {
    const AVCodec* h264 = &Require(avcodec_find_encoder(AV_CODEC_ID_H264));
    Owned<AVCodecContext> encoder(avcodec_alloc_context3(h264));
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, 30};
    encoder->bit_rate = std::int64_t(width) * height * 4;
    encoder->thread_count = 0;
    // MP4 keeps the codec's parameter sets in its header, so the encoder has to be told before it
    // opens.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder.get(), h264, nullptr), kFailure);
    return encoder;
}

}  // namespace

SampleFiles::SampleFiles() : folder(std::filesystem::temp_directory_path() / "quor-bench-XXXXXX") {
    // mkdtemp replaces the X's in place, so `folder` holds the real name from here on.
    if (!mkdtemp(folder.data())) throw Error("Could not make " + folder);
    av_log_set_level(AV_LOG_QUIET);
}

SampleFiles::~SampleFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string SampleFiles::Video(int width, int height, int frames) const {
    std::string path = fmt::format("{}/{}x{}x{}.mp4", folder, width, height, frames);
    const auto encoder = OpenEncoder(width, height);
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr), kFailure);
    // Set up before the first step that can fail. The output is closed before the context goes,
    // because `pb` is a field of it.
    const ScopeExit close([&] {
        avio_closep(&file->pb);
        avformat_free_context(file);
    });
    AVStream& track = Require(avformat_new_stream(file, nullptr));
    avcodec_parameters_from_context(track.codecpar, encoder.get());
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), kFailure);
    Check(avformat_write_header(file, nullptr), kFailure);

    const Owned<AVPacket> packet(av_packet_alloc());
    // One round more than there are pictures: the last sends a null frame, which makes the encoder
    // hand out the pictures it still holds back.
    for (int number = 0; number <= frames; ++number) {
        const Owned<AVFrame> frame(number < frames ? av_frame_alloc() : nullptr);
        if (frame) {
            frame->width = width;
            frame->height = height;
            frame->format = encoder->pix_fmt;
            Check(av_frame_get_buffer(frame.get(), 0), kFailure);
            Paint(*frame, number);
        }
        Check(avcodec_send_frame(encoder.get(), frame.get()), kFailure);
        while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
            // Writing the header may change the track's time base, so it is read here and not
            // assumed to be 1/30.
            av_packet_rescale_ts(packet.get(), encoder->time_base, track.time_base);
            Check(av_interleaved_write_frame(file, packet.get()), kFailure);
        }
    }
    Check(av_write_trailer(file), kFailure);
    return path;
}

std::string SampleFiles::Pdf(int pages) const {
    // Object n stands at index n - 1. Object 2, the page tree, stays empty until its kids are
    // known.
    std::vector<std::string> objects{"<</Type/Catalog/Pages 2 0 R>>", ""};
    std::string kids;
    for (int page = 1; page <= pages; ++page) {
        std::string text = "BT /F 11 Tf 16 TL 60 790 Td";
        for (int line = 1; line <= 45; ++line) {
            text += fmt::format(" (Line {} of page {}, and some more words to fill it with) '", line, page);
        }
        // The 3 counts the " ET" added after the text.
        objects.push_back(fmt::format("<</Length {}>> stream\n{} ET\nendstream", text.size() + 3, text));
        // The size is read before the push, so it is the number of the text just added: 3 for the
        // first page, whose own number is then 4.
        objects.push_back(fmt::format("<</Type/Page/Parent 2 0 R/Contents {} 0 R>>", objects.size()));
        kids += fmt::format("{} 0 R ", objects.size());
    }
    objects[1] = fmt::format(
        "<</Type/Pages/Count {}/Kids[{}]/MediaBox[0 0 595 842]"
        "/Resources<</Font<</F<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>>>>>>>",
        pages, kids);

    std::string bytes = "%PDF-1.4\n",
                table = fmt::format("xref\n0 {}\n0000000000 65535 f \n", objects.size() + 1);
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // The offset is taken before the object is appended, and each entry must be exactly 20
        // bytes long.
        table += fmt::format("{:010} 00000 n \n", bytes.size());
        bytes += fmt::format("{} 0 obj {} endobj\n", index + 1, objects[index]);
    }
    std::string path = fmt::format("{}/{}.pdf", folder, pages);
    WriteFileAtomically(path, fmt::format("{}{}trailer <</Size {}/Root 1 0 R>>\nstartxref\n{}\n%%EOF\n",
                                          bytes, table, objects.size() + 1, bytes.size()));
    return path;
}

}  // namespace quor::bench
