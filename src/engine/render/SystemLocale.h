#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The game's language code for a locale's language and country: Chinese
/// becomes "zh-Hans" (mainland, Singapore) or "zh-Hant" (Taiwan, Hong Kong,
/// Macau, or a "Hant" script), anything else its language ("de"); "en" when
/// the language is empty.
std::string LanguageFromLocale(std::string_view language, std::string_view country);
/// The device's preferred language through SDL (the system locale), as above.
std::string SystemLanguage();

}  // namespace engine
