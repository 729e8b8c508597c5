#pragma once

#include <map>
#include <string>
#include <variant>

namespace quor {

// User choices and one-time flags, kept as one flat JSON object. Every change is stored at once;
// when that fails it is logged and the value holds for this run. Main thread only.
class Preferences {
public:
    // A missing file is an empty store; a damaged one is logged and counts as empty.
    explicit Preferences(std::string path);

    bool HasKey(const std::string& key) const { return values.contains(key); }
    // The fallback stands in for a missing key and for a value of the other type.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);

private:
    using Value = std::variant<int, std::string>;

    void Set(const std::string& key, Value value);
    void Save() const;

    std::string path;
    std::map<std::string, Value> values;
};

}  // namespace quor
