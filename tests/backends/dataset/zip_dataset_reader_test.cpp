/*
 * Writes a dataset to a temporary folder as an XML description with a zip beside it, then reads
 * the pair back. Pack writes the zip and Read writes the description, so a test packs first and
 * may then read many descriptions against the same zip. A bad target is expected to cost only
 * itself and a line in the log, a bad file the whole dataset.
 */
#include "backends/dataset/zip_dataset_reader.h"

#include <map>

#include <gtest/gtest.h>
#include <zip.h>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor {
namespace {

class ZipDatasetReaderTest : public testing::Test {
protected:
    void Pack(const std::map<std::string, std::string>& entries) const {
        zip_t* archive = zip_open(dat.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The 0 after the size keeps ownership here: libzip reads the bytes only in zip_close,
            // so entries must outlive that call.
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }
    std::vector<DatasetImage> Read(const std::string& description) const {
        WriteFileAtomically(xml, description);
        return ZipDatasetReader().Read(xml);
    }

    test::LogCapture log;
    test::TempFolder folder;
    const std::string xml = folder / "set.xml";
    const std::string dat = folder / "set.dat";
    const std::string one = R"(<ImageTarget name="a" size="1 1"/>)";
};

TEST_F(ZipDatasetReaderTest, KeepsTheGoodTargetsAndLogsEachBadOne) {
    Pack({{"a.png", "A"},
          {"b.jpg", "B"},
          {"../up.png", "x"},
          {"flat.png", "x"},
          {"bomb.png", std::string(33 << 20, 0)}});
    // Kept are the nested "a" and "b". The six skipped are the second "a", the name that climbs
    // out of the folder, the missing name, the NaN size, the 33 MiB picture and the absent one.
    const auto images = Read(R"(<Any><Deep><ImageTarget name="a" size="0.25 0.1"/></Deep>
        <ImageTarget name="a" size="1 1"/> <ImageTarget name="../up" size="1 1"/> <ImageTarget size="1 1"/>
        <ImageTarget name="flat" size="nan 1"/> <ImageTarget name="bomb" size="1 1"/>
        <ImageTarget name="absent" size="1 1"/> <ImageTarget name="b" size="2 1"/></Any>)");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].name + images[0].pictureFile + images[1].name + images[1].pictureFile, "aAbB");
    EXPECT_EQ(images[0].width, 0.25f);
    EXPECT_EQ(log.Count("Skipped the target"), 6);
}

TEST_F(ZipDatasetReaderTest, RefusesMissingAndDamagedFiles) {
    EXPECT_THROW(ZipDatasetReader().Read(xml), Error);
    EXPECT_THROW(Read(one), Error);
    Pack({{"a.png", "picture"}});
    std::string deep;
    for (int i = 0; i < 200'000; ++i) deep += "<a>";
    for (const std::string& bad : {std::string(), std::string("<Empty/>"), one.substr(0, 20), deep}) {
        EXPECT_THROW(Read(bad), Error);
    }

    // Whatever byte of the zip is wrong, the picture is right or the dataset refused.
    const std::string zip = ReadFile(dat).value();
    int refused = 0;
    for (std::size_t i = 0; i < zip.size(); ++i) {
        std::string damaged = zip;
        damaged[i] ^= 0x44;
        WriteFileAtomically(dat, damaged);
        try {
            // A target that was merely skipped would make at(0) throw std::out_of_range, which the
            // catch below lets through to fail the test.
            EXPECT_EQ(Read(one).at(0).pictureFile, "picture") << i;
        } catch (const Error&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace quor
