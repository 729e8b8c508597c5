#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/log.h"
#include "util/json/convert.h"

namespace quor {

template <class T>
class ISerializer {
public:
    virtual ~ISerializer() = default;
    virtual bool TryDeserialize(std::string_view text, T& value) const = 0;
    virtual void TrySerialize(const T& value, std::string& text) const = 0;
};

// T is a std::shared_ptr or std::optional wherever "nothing" must be told from an empty record.
// It keeps no state and runs on any thread.
template <class T>
class JsonSerializer final : public ISerializer<T> {
public:
    // On an error, which is logged, the value is nothing and the result false.
    bool TryDeserialize(std::string_view text, T& value) const override {
        value = T();
        try {
            const json::Document document(text);
            json::Reader reader(document);
            json::Read(reader, document.Root(), value);
            return true;
        } catch (...) {
            LogException();
            value = T();
            return false;
        }
    }

    void TrySerialize(const T& value, std::string& text) const override {
        json::Writer writer;
        json::Write(writer, value);
        text = writer.Take();
    }
};

template <class T>
std::string ToJson(const T& value) {
    std::string text;
    JsonSerializer<T>().TrySerialize(value, text);
    return text;
}

// Nothing when the text cannot be read.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    JsonSerializer<T>().TryDeserialize(text, value);
    return value;
}

}  // namespace quor
