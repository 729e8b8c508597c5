#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "util/json/json_serializer.h"

namespace quor {

// The text of a stored file; nothing when it is missing or cannot be read, and the latter is logged.
std::optional<std::string> ReadPersistedText(const std::string& path);

template <class T>
class IPersistenceHandler {
public:
    virtual ~IPersistenceHandler() = default;
    virtual void TryLoad(T& value) const = 0;
    virtual void TryPersist(const T& value) const = 0;
};

// Keeps one T as a file. Both operations block and run on any thread.
template <class T>
class FilePersistenceHandler final : public IPersistenceHandler<T> {
public:
    // The serializer must outlive the handler.
    FilePersistenceHandler(const ISerializer<T>& serializer, std::string path)
        : _serializer(serializer), _path(std::move(path)) {}
    // As JSON.
    explicit FilePersistenceHandler(std::string path) : FilePersistenceHandler(kJson, std::move(path)) {}

    // A missing, empty, unreadable or unfitting file loads as nothing.
    void TryLoad(T& value) const override {
        value = T();
        const auto text = ReadPersistedText(ReplaceAll(_path, "jar:file://", ""));
        if (text && !text->empty()) _serializer.TryDeserialize(*text, value);
    }

    // Throws Error when the file cannot be written; it then keeps its old content.
    void TryPersist(const T& value) const override {
        std::string text;
        _serializer.TrySerialize(value, text);
        WriteFileAtomically(ReplaceAll(_path, "file:///", ""), text);
    }

private:
    static inline const JsonSerializer<T> kJson;

    const ISerializer<T>& _serializer;
    std::string _path;
};

}  // namespace quor
