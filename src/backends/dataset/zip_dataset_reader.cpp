/*
 * Reads the targets named in an XML description together with their pictures from the zip beside
 * it. The description is checked and parsed first, its targets are collected and counted, and only
 * then is the archive opened. A target that fails is logged and left out, whereas a bad
 * description, a bad archive or no usable target at all fails the whole read. Sizes are checked
 * before memory is taken for them.
 */
#include "backends/dataset/zip_dataset_reader.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>

#include <zip.h>
#include <pugixml.hpp>

#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxDescriptionBytes = 4 << 20;
constexpr std::size_t kMaxPictureBytes = 32 << 20;
// Counts unpacked bytes over one whole read, so eight pictures of the largest size use it up.
constexpr std::size_t kMaxDatasetBytes = 256 << 20;
constexpr std::size_t kMaxTargets = 1000;

class PictureArchive {
public:
    explicit PictureArchive(const fs::path& path) : zip(zip_open(path.c_str(), ZIP_RDONLY, nullptr)) {
        if (!zip) throw Error(fmt::format("'{}' is missing or no zip file", path.string()));
    }

    // The PNG wins where both exist, and a damaged one does not fall back to the JPEG.
    std::string PictureOf(const std::string& target) {
        for (const char* extension : {".png", ".jpg"}) {
            zip_stat_t entry;
            if (zip_stat(zip.get(), (target + extension).c_str(), 0, &entry) == 0) return Unpack(entry);
        }
        throw Error("the data file holds no picture for it");
    }

private:
    // Discarding closes the archive without writing anything. An opened entry belongs to its
    // archive and has to be closed first, which Unpack's local pointer sees to.
    struct Close {
        void operator()(zip_t* archive) const { zip_discard(archive); }
        void operator()(zip_file_t* file) const { zip_fclose(file); }
    };

    std::string Unpack(const zip_stat_t& entry) {
        // Comparing with what is left also keeps the subtraction from wrapping below zero. The
        // bytes are taken off before reading, so a damaged picture uses up its share as well.
        if (entry.size > std::min(kMaxPictureBytes, bytesLeft)) throw Error("its picture is too large");
        bytesLeft -= entry.size;
        const std::unique_ptr<zip_file_t, Close> file(zip_fopen_index(zip.get(), entry.index, 0));
        std::string bytes(entry.size, '\0');
        // Reading on to the end checks the sum, and shows an entry that is larger than it claims.
        char beyond = 0;
        if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(bytes.size()) ||
            zip_fread(file.get(), &beyond, 1) != 0) {
            throw Error("its picture is damaged");
        }
        return bytes;
    }

    std::unique_ptr<zip_t, Close> zip;
    std::size_t bytesLeft = kMaxDatasetBytes;
};

// Collects the targets at any depth, without recursion.
struct TargetCollector : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        if (std::string_view(node.name()) == "ImageTarget") targets.push_back(node);
        return true;
    }
    // Handles into the document, which has to outlive them.
    std::vector<pugi::xml_node> targets;
};

void LoadDescription(pugi::xml_document& document, const std::string& path) {
    std::error_code missing;
    // With an error code a missing file does not throw here, but is reported below with its path.
    const std::uintmax_t size = fs::file_size(path, missing);
    if (missing || size > kMaxDescriptionBytes)
        throw Error(fmt::format("'{}' is missing or too large", path));
    if (const pugi::xml_parse_result parsed = document.load_file(path.c_str()); !parsed) {
        throw Error(fmt::format("'{}' is damaged: {}", path, parsed.description()));
    }
}

// The first number of "width height"; the height follows from the picture's shape.
float WidthOf(std::string_view size) {
    while (size.starts_with(' ')) size.remove_prefix(1);
    float width = 0;
    // "0.2 0.1" gives 0.2. Text that is no number, or one out of range, leaves the 0 in place,
    // which the next check turns down along with infinity, NaN and negative widths.
    std::from_chars(size.begin(), size.end(), width);
    if (!std::isnormal(width) || width < 0) throw Error("it has no usable size");
    return width;
}

}  // namespace

std::vector<DatasetImage> ZipDatasetReader::Read(const std::string& descriptionPath) const {
    pugi::xml_document document;
    LoadDescription(document, descriptionPath);
    TargetCollector collector;
    document.traverse(collector);
    if (collector.targets.size() > kMaxTargets) {
        throw Error(fmt::format("'{}' has more than {} targets", descriptionPath, kMaxTargets));
    }

    // "marks/Set.xml" is read with "marks/Set.dat".
    PictureArchive archive(fs::path(descriptionPath).replace_extension(".dat"));
    std::vector<DatasetImage> images;
    std::set<std::string> names;
    for (const pugi::xml_node& target : collector.targets) {
        const std::string name = target.attribute("name").value();
        try {
            // The name becomes that of a zip entry, and a slash would reach into a folder there.
            if (name.empty() || name.find_first_of("/\\") != name.npos) throw Error("that is no plain name");
            // The name counts as used from here on, so a second target of that name is refused
            // even if the first one fails below.
            if (!names.insert(name).second) throw Error("the name is used twice");
            // Braces evaluate from left to right: a target without a usable size is turned down
            // before its picture is unpacked.
            images.push_back({name, WidthOf(target.attribute("size").value()), archive.PictureOf(name)});
        } catch (const Error& error) {
            LogError("Skipped the target '{}' of '{}': {}", name, descriptionPath, error.what());
        }
    }
    if (images.empty()) throw Error(fmt::format("'{}' has no usable target", descriptionPath));
    return images;
}

}  // namespace quor
