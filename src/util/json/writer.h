#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace quor::json {

// Builds compact, pure-ASCII JSON text. Throws Error when it is nested too deeply to be read back.
class Writer {
public:
    void Null() { Token("null"); }
    void Boolean(bool value) { Token(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    // Reduced to 7 significant digits first, so that 0.1f is written as 0.1.
    void Real(float value);
    void Real(double value);
    void Text(std::string_view utf8);

    void BeginArray() { Open("["); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open("{"); }
    void Key(std::string_view key);
    void EndObject() { Close('}'); }

    std::string Take() { return std::move(out); }

private:
    void Token(std::string_view token);
    void Open(std::string_view bracket);
    void Close(char bracket);

    std::string out;
    int depth = 0;
    bool afterValue = false;
};

}  // namespace quor::json
