#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

enum class Languages { EN, DE };
inline constexpr std::array kAllLanguages{Languages::EN, Languages::DE};

// A language's token is its key in the translation file and its value in the preferences.
namespace LocalizationUtility {

std::string GetLanguageToken(Languages language);
std::optional<Languages> TryGetLanguageFromToken(std::string_view token);

}  // namespace LocalizationUtility

}  // namespace quor
