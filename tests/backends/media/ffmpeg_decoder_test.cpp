/*
 * Plays small fixture files through FfmpegDecoder and checks pictures, sound and refusals. The
 * counter videos carry their picture number as a brightness, which NumberOf reads back, and the
 * sound is located by the moment its tone starts. That lets the tests compare both streams with
 * the clock, before and after seeking. The later tests feed it files that are of the wrong kind,
 * refer to other files or are damaged.
 */
#include "backends/media/ffmpeg_decoder.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "support/temp_folder.h"

namespace quor {
namespace {

const std::string kFixtures = "tests/fixtures/media/";
const FfmpegDecoder kDecoder(VideoPacing::WaitForPictures);

// Picture n has a red value near 8 * n at its right edge. Rounding absorbs compression errors
// below 4, so 137 still gives 17.
int NumberOf(const Bitmap& picture) {
    return static_cast<int>(std::lround(picture.At(picture.width - 1, picture.height / 2)[0] / 8.0));
}

std::vector<StereoSample> ReadAll(SoundReader& sound) {
    // Room for five seconds, more than the fixtures last. Read returns how many samples it filled,
    // and the rest is cut off.
    std::vector<StereoSample> samples(5 * kSoundRate);
    samples.resize(sound.Read(samples));
    return samples;
}

double SecondsUntilTone(const std::vector<StereoSample>& samples) {
    // Looks at the right channel alone. Without a tone the result is the length of the whole
    // sound.
    const auto loud = std::ranges::find_if(samples, [](StereoSample sample) { return sample.right > 0.2f; });
    return double(loud - samples.begin()) / kSoundRate;
}

class EachVideoFormat : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(FfmpegDecoder, EachVideoFormat, testing::Values("counter.mp4", "counter.wmv"));

TEST_P(EachVideoFormat, ShowsThePictureThatIsDueWhateverTheFileIsCalled) {
    const test::TempFolder folder;
    // The mp3 name is wrong on purpose: the content has to decide the format.
    WriteFileAtomically(folder / "stored.mp3", *ReadFile(kFixtures + GetParam()));
    const auto video = kDecoder.OpenVideo(folder / "stored.mp3");
    EXPECT_EQ(video->Info().width, 72);
    EXPECT_EQ(video->Info().audioTrackCount, 1);
    EXPECT_NEAR(video->Info().frameCount, 30, 1);

    Bitmap picture;
    // A picture lasts 0.1 seconds, so number 17 is due from 1.7 to 1.8. Asking at 1.77 delivers
    // it, and asking again at 1.79 returns false because nothing new is due.
    for (const int number : {0, 1, 2, 17, 29}) {
        ASSERT_TRUE(video->TakePicture(number * 0.1 + 0.07, picture));
        EXPECT_EQ(NumberOf(picture), number);
        EXPECT_FALSE(video->TakePicture(number * 0.1 + 0.09, picture));
        EXPECT_FALSE(video->HasEnded(number * 0.1 + 0.09));
    }
    EXPECT_TRUE(video->HasEnded(3.1));

    // Jumps both ways, since going back needs earlier data to be decoded again.
    for (const int number : {15, 3, 28, 0}) {
        video->Seek(number * 0.1 + 0.07);
        ASSERT_TRUE(video->TakePicture(number * 0.1 + 0.07, picture));
        EXPECT_EQ(NumberOf(picture), number);
    }
}

TEST_P(EachVideoFormat, KeepsItsSoundInStepWithThePictures) {
    const auto sound = kDecoder.OpenSound(kFixtures + GetParam());
    EXPECT_NEAR(SecondsUntilTone(ReadAll(*sound)), 1, 0.05);
    // The tone starts at 1 second, so 0.25 seconds remain after this seek.
    sound->Seek(0.75);
    EXPECT_NEAR(SecondsUntilTone(ReadAll(*sound)), 0.25, 0.05);
}

TEST(FfmpegDecoder, ReachesTheEndWithoutWaitingForPictures) {
    const auto video = FfmpegDecoder(VideoPacing::NeverWait).OpenVideo(kFixtures + "counter.mp4");
    Bitmap picture;
    // Without waiting, TakePicture may find nothing decoded yet, so the loop keeps asking. Second
    // 10 lies past the end, and picture keeps the last one delivered.
    for (; !video->HasEnded(10); std::this_thread::yield()) video->TakePicture(10, picture);
    EXPECT_EQ(NumberOf(picture), 29);
}

TEST(FfmpegDecoder, StandsASidewaysRecordingUpright) {
    Bitmap picture;
    kDecoder.OpenVideo(kFixtures + "turned.mp4")->TakePicture(0, picture);
    ASSERT_EQ(picture.height, 72);
    // Green is bright near the top and absent near the bottom, so a turn in the wrong direction
    // fails too.
    EXPECT_NEAR(picture.At(20, 5)[1], 200, 6);
    EXPECT_NEAR(picture.At(20, 66)[1], 0, 6);
}

TEST(FfmpegDecoder, MeasuresAndReadsAnMp3File) {
    EXPECT_NEAR(kDecoder.MeasureSoundFile(kFixtures + "tone.mp3"), 3.05, 0.05);
    const auto samples = ReadAll(*kDecoder.OpenSound(kFixtures + "tone.mp3"));
    EXPECT_NEAR(double(samples.size()) / kSoundRate, 3.05, 0.05);
    EXPECT_NEAR(SecondsUntilTone(samples), 1.03, 0.04);
}

TEST(FfmpegDecoder, RefusesFilesOfAnotherKind) {
    const test::TempFolder folder;
    WriteFileAtomically(folder / "empty.mp4", "");
    // A pipe without a writer would block an ordinary open for reading, and the test would hang.
    mkfifo((folder / "pipe").c_str(), 0600);
    // The last two are protocol prefixes that FFmpeg understands. They have to count as plain file
    // names, which do not exist.
    for (const std::string& path :
         {folder / "empty.mp4", folder / "missing", folder / "pipe", folder.Path(), kFixtures + "pages.pdf",
          "file:" + kFixtures + "counter.mp4", "concat:" + kFixtures + "tone.mp3"}) {
        EXPECT_THROW(kDecoder.OpenVideo(path), Error) << path;
        EXPECT_THROW(kDecoder.MeasureSoundFile(path), Error) << path;
    }
    EXPECT_THROW(kDecoder.OpenVideo(kFixtures + "tone.mp3"), Error);
    // OpenSound accepts the sound of a video, but MeasureSoundFile does not.
    EXPECT_THROW(kDecoder.MeasureSoundFile(kFixtures + "counter.mp4"), Error);
}

TEST(FfmpegDecoder, LetsNoFileOpenAnother) {
    const test::TempFolder folder;
    const std::string secret = folder / "secret.mp4";
    WriteFileAtomically(secret, *ReadFile(kFixtures + "counter.mp4"));
    const int openings = inotify_init1(IN_NONBLOCK);
    // The watch starts after the file is written, as writing it would count as an opening.
    ASSERT_GE(inotify_add_watch(openings, secret.c_str(), IN_OPEN), 0);

    // One playlist names its target relative to itself, the other by its full path.
    for (const std::string& playlist :
         {std::string("ffconcat version 1.0\nfile secret.mp4\n"),
          "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\n" + secret + "\n#EXT-X-ENDLIST\n"}) {
        WriteFileAtomically(folder / "list.m3u8", playlist);
        EXPECT_THROW(kDecoder.OpenVideo(folder / "list.m3u8"), Error);
    }
    char event[256];
    // The descriptor does not block, so a failing read means that no opening was recorded.
    EXPECT_LT(read(openings, event, sizeof event), 0);
    close(openings);
}

TEST(FfmpegDecoder, ComesToAnEndOnDamagedFiles) {
    const test::TempFolder folder;
    // The fixed seed damages the same bytes in every run.
    std::mt19937 random(1);
    int played = 0, refused = 0;
    // The remainders by 3 and 2 combine each fixture with and without shortening, 15 rounds
    // apiece.
    for (int round = 0; round < 90; ++round) {
        std::string bytes =
            *ReadFile(kFixtures + std::array{"counter.mp4", "counter.wmv", "tone.mp3"}[round % 3]);
        for (int i = 0; i < 20; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
        if (round % 2) bytes.resize(random() % bytes.size());
        WriteFileAtomically(folder / "damaged", bytes);
        try {
            // Sound comes first, so that an mp3 file is read before OpenVideo refuses it. Any
            // exception other than Error fails the test.
            ReadAll(*kDecoder.OpenSound(folder / "damaged"));
            const auto video = kDecoder.OpenVideo(folder / "damaged");
            Bitmap picture;
            video->Seek(1);
            while (!video->HasEnded(1e9)) video->TakePicture(1e9, picture);
            ++played;
        } catch (const Error&) {
            ++refused;
        }
    }
    EXPECT_GT(played, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace quor
