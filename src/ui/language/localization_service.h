#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/language/languages.h"

namespace quor {

using SubDictionary = std::map<std::string, std::string>;         // text by id
using LanguageDictionary = std::map<std::string, SubDictionary>;  // by language token

namespace LocalizationConfig {
inline constexpr std::string_view FILE_NAME = "translation.json";
std::string FILE_PATH();
}  // namespace LocalizationConfig

// The app's texts in the user's language. Main thread only. Without a readable translation file,
// which is logged, every text is its id.
class LocalizationService {
public:
    // Made at first use; it lasts as long as the engine.
    static LocalizationService& Instance();

    LocalizationService();

    Languages CurrentLanguage() const { return _currentLangauge; }
    // Stores the choice and tells every LocalizationText.
    void ChangeLanguage(Languages language);

    // In that language, else in English, else the id itself; an empty text also gives the id.
    std::string GetTranslatedText(const std::string& id, Languages language) const;
    std::string GetTranslatedText(const std::string& id) const;
    // With the placeholders in place of {0}, {1}, ... and a single brace for a doubled one. Any
    // other brace stays as it is.
    std::string GetTranslatedText(const std::string& id, const std::vector<std::string>& placeholders) const;

    void SetTranslatedText(Languages language, const std::string& id, std::string text);

    // Hooks for collecting ids that lack a text; they do nothing.
    void AddTokenTodeCurrent(const std::string&) {}
    void AddTokenTodefault(const std::string&) {}

private:
    static Languages _GetDeviceLanguage();
    const std::string* Find(const std::string& id, Languages language) const;

    Languages _currentLangauge;
    LanguageDictionary _languageData;
};

}  // namespace quor
