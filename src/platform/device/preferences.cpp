/*
 * Loads a JSON object of integers and strings into a map once, in the constructor, and answers
 * reads from that map alone. Set and DeleteKey change the map first and then have Save write the
 * whole file anew, so memory stays current even when writing fails.
 */
#include "platform/device/preferences.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace quor {

Preferences::Preferences(std::string path) : path(std::move(path)) {
    const auto text = ReadFile(this->path);
    if (!text) return;
    rapidjson::Document document;
    // The iterative parser keeps nesting off the call stack, so a deeply nested file cannot
    // overflow it.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text->c_str()).HasParseError() ||
        !document.IsObject()) {
        LogError("Could not read the preferences in {}", this->path);
        return;
    }
    for (const auto& [name, value] : document.GetObject()) {
        const std::string key(name.GetString(), name.GetStringLength());
        // Other values, such as true, 1.5 or a number beyond the range of int, are dropped here
        // and so vanish from the file at the next Save.
        if (value.IsInt()) values[key] = value.GetInt();
        if (value.IsString()) values[key] = std::string(value.GetString(), value.GetStringLength());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Value value) {
    // An unchanged value costs no write. The comparison includes the type, so going from 1 to "1"
    // counts as a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values[key] = std::move(value);
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) Save();
}

void Preferences::Save() const {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    // Passing the length keeps text with a zero byte in it whole.
    const auto writeText = [&](const std::string& value) {
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writeText(key);
        if (const int* number = std::get_if<int>(&value)) {
            writer.Int(*number);
        } else {
            writeText(std::get<std::string>(value));
        }
    }
    writer.EndObject();
    LogErrorsOf([&] {
        WriteFileAtomically(path, {text.GetString(), text.GetSize()}, FileAccess::OwnerOnly);
    });
}

}  // namespace quor
