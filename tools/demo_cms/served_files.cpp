/*
 * Finds a project's files and describes them in its records. ExpandFile replaces a file name by
 * name, size and MD5, after wrapping a glTF binary in a JSON package, so the record describes the
 * bytes it returns and not those in the folder.
 */
#include "demo_cms/served_files.h"

#include <array>
#include <filesystem>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/core/errors.h"
#include "util/base64.h"

namespace quor::demo_cms {
namespace {

std::string Md5Of(const std::string& bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw Error("MD5 is not available");
    // The format applies to each byte, so 16 bytes give 32 digits, leading zeros included.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

ServedFile Packaged(const ServedFile& model, const Json& asset) {
    // "fox.glb" gives "fox", which is also the default prefab path, and the package "fox.quor".
    const std::string name = std::filesystem::path(model.name).stem();
    std::string text =
        fmt::format(R"({{"name":{},"prefabPath":{},"assetbundleBase64Data":"{}"}})", Quoted(name),
                    Quoted(TextOf(asset, "prefabPath", name)), ToBase64(*model.bytes));
    return {name + ".quor", std::make_shared<const std::string>(std::move(text))};
}

}  // namespace

ServedFile RequireFile(const ContentFolder& folder, const std::string& name) {
    Bytes bytes = folder.Find("files/" + name);
    if (!bytes) throw Error("there is no files/" + name);
    return {name, std::move(bytes)};
}

ServedFile ExpandFile(const ContentFolder& folder, Json& record, const char* key) {
    const std::string name = TextOf(record, key);
    // Without a file name the record stays as it is.
    if (name.empty()) return {};
    ServedFile file = RequireFile(folder, name);
    // Must come before "prefabPath" is removed, because Packaged reads it.
    if (name.ends_with(".glb")) file = Packaged(file, record);
    Take(record, "prefabPath");
    Set(record, key,
        Parse(fmt::format(R"({{"filename":{},"filesize":{},"md5hash":"{}"}})", Quoted(file.name),
                          file.bytes->size(), Md5Of(*file.bytes))));
    return file;
}

}  // namespace quor::demo_cms
