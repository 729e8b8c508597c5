/*
 * Loads the translations once, when the shared service is first made, and answers lookups in the
 * current language. A lookup falls back from the language to English and then to the id itself, so
 * a missing text shows up as its id. The chosen language is kept in the preferences as a token,
 * and a change is announced through LocalizationEventHandler. If loading fails, the service still
 * runs with empty tables.
 */
#include "ui/language/localization_service.h"

#include <charconv>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "ui/language/localization_event_handler.h"
#include "util/json/document.h"

namespace quor {
namespace {

using LocalizationUtility::GetLanguageToken;

constexpr char kPreference[] = "CurrentLanguage";

std::string Unescaped(std::string_view text) {
    // Replaces the two characters backslash and n, still present in the parsed text, with one line
    // break, and treats t and r likewise.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\n", "\n"), "\\t", "\t"), "\\r", "\r");
}

LanguageDictionary LoadTranslations() {
    const std::string path = LocalizationConfig::FILE_PATH();
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw Error(fmt::format("Cannot read {}", path));
    const json::Document document(*text);

    LanguageDictionary languages;
    for (const Languages language : kAllLanguages) {
        const std::string token = GetLanguageToken(language);
        const json::Node* table =
            document.Root().kind == json::Node::Kind::Object ? document.Root().Find(token) : nullptr;
        // Every language needs a table, even an empty one; a single missing one throws and nothing
        // is loaded.
        if (!table || table->kind != json::Node::Kind::Object)
            throw Error(fmt::format("{} has no table for {}", path, token));
        SubDictionary& texts = languages[token];
        // Nodes lie one after another: the end of an id is its value, and the end of that value is
        // the next id, past anything nested in it.
        for (const json::Node* id = table->First(); id != table->End(); id = id->End()->End()) {
            const json::Node& value = *id->End();
            // A value that is not text is stored as empty, which GetTranslatedText later shows as
            // the id. Of duplicate ids the last one wins.
            texts[std::string(id->Text())] =
                value.kind == json::Node::Kind::Text ? Unescaped(value.Text()) : "";
        }
    }
    return languages;
}

// The index of a format item such as "{0}" or "{1:N2}" at the front.
std::optional<std::size_t> ItemIndex(std::string_view text) {
    if (!text.starts_with('{')) return std::nullopt;
    const std::size_t close = text.find('}');
    std::size_t index = 0;
    if (close == text.npos) return std::nullopt;
    // The number must run up to the brace or a colon: "{1:N2}" gives 1, while "{}", "{ 0}" and
    // "{0,5}" are no items. A number too large for the index is refused too.
    const auto [end, error] = std::from_chars(&text[1], &text[close], index);
    return error == std::errc() && (*end == '}' || *end == ':') ? std::optional(index) : std::nullopt;
}

// "{0} of {1}" with "2" and "5" becomes "2 of 5", and "{{0}}" becomes "{0}". An item without a
// matching placeholder stays as written, whatever follows a colon is dropped, and inserted text is
// not searched again.
std::string Formatted(std::string_view text, const std::vector<std::string>& placeholders) {
    std::string result;
    while (!text.empty()) {
        if (const auto index = ItemIndex(text); index && *index < placeholders.size()) {
            result += placeholders[*index];
            text.remove_prefix(text.find('}') + 1);
        } else {
            result += text.front();
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace

std::string LocalizationConfig::FILE_PATH() {
    return fmt::format("{}/{}", Engine::Current().device.packagedDataPath, FILE_NAME);
}

LocalizationService& LocalizationService::Instance() {
    return Engine::Current().Shared<LocalizationService>();
}

LocalizationService::LocalizationService() {
    Preferences& preferences = Engine::Current().preferences;
    // The first start fixes the device's language as the preference, so a later change of the
    // device locale does not switch the app.
    if (!preferences.HasKey(kPreference))
        preferences.SetString(kPreference, GetLanguageToken(_GetDeviceLanguage()));
    try {
        _languageData = LoadTranslations();
    } catch (const Error&) {
        LogException();
        LogWarning("No Language Data found! Make sure the given ISerializer is set up correctly");
    }
    // A stored token that matches no language gives the device's language; the preference itself
    // is left as it is.
    _currentLangauge = LocalizationUtility::TryGetLanguageFromToken(preferences.GetString(kPreference))
                           .value_or(_GetDeviceLanguage());
}

Languages LocalizationService::_GetDeviceLanguage() {
    const std::string locale = ToLower(Engine::Current().device.locale);
    // Only the part before the first separator counts: "de_AT.UTF-8" gives "de". Without a
    // separator the whole locale is compared.
    return locale.substr(0, locale.find_first_of("-_.@")) == "de" ? Languages::DE : Languages::EN;
}

void LocalizationService::ChangeLanguage(Languages language) {
    Engine::Current().preferences.SetString(kPreference, GetLanguageToken(language));
    _currentLangauge = language;
    // Comes last, so listeners that fetch their texts already get the new language.
    LocalizationEventHandler::Instance().Invoke(LocalizationEvents::LANGUAGE_CHANGED);
}

const std::string* LocalizationService::Find(const std::string& id, Languages language) const {
    const auto table = _languageData.find(GetLanguageToken(language));
    if (table == _languageData.end()) return nullptr;
    const auto entry = table->second.find(id);
    if (entry != table->second.end()) return &entry->second;
    // An id missing in another language is looked up once more in English, where the recursion
    // ends. An entry that exists but is empty counts as found.
    return language == Languages::EN ? nullptr : Find(id, Languages::EN);
}

std::string LocalizationService::GetTranslatedText(const std::string& id, Languages language) const {
    const std::string* text = Find(id, language);
    return text && !text->empty() ? *text : id;
}

std::string LocalizationService::GetTranslatedText(const std::string& id) const {
    return GetTranslatedText(id, _currentLangauge);
}

std::string LocalizationService::GetTranslatedText(const std::string& id,
                                                   const std::vector<std::string>& placeholders) const {
    // When no text is found, the id itself is formatted and returned.
    return Formatted(GetTranslatedText(id), placeholders);
}

// Adds or replaces a text in memory only, creating the table if needed. No event is raised, so
// texts already fetched stay as they are.
void LocalizationService::SetTranslatedText(Languages language, const std::string& id, std::string text) {
    _languageData[GetLanguageToken(language)][id] = std::move(text);
}

}  // namespace quor
