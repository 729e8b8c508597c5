/*
 * Converts languages to tokens and back; the way back compares exactly, so "de" finds nothing.
 */
#include "ui/language/languages.h"

namespace quor::LocalizationUtility {

std::string GetLanguageToken(Languages language) {
    // Whatever is not DE becomes "EN", so a new language needs its own case here.
    return language == Languages::DE ? "DE" : "EN";
}

std::optional<Languages> TryGetLanguageFromToken(std::string_view token) {
    for (const Languages language : kAllLanguages) {
        if (GetLanguageToken(language) == token) return language;
    }
    return std::nullopt;
}

}  // namespace quor::LocalizationUtility
