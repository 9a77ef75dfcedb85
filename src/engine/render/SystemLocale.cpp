/*
 * Turns SDL's first preferred locale into a language code, or "en" when there is no list or no
 * language.
 */
#include "engine/render/SystemLocale.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string LanguageFromLocale(std::string_view language, std::string_view country) {
    // Cuts at the first separator, so "de_AT.UTF-8" gives "de"; without one, npos keeps the whole
    // string.
    std::string lang = Lower(language.substr(0, language.find_first_of("-_.@")));
    if (lang.empty() || lang == "c" || lang == "posix") return "en";
    if (lang != "zh") return lang;
    // The bar keeps the end of one part and the start of the other from matching together.
    std::string rest = Lower(language) + "|" + Lower(country);
    bool traditional = rest.find("hant") != std::string::npos ||
                       rest.find("tw") != std::string::npos ||
                       rest.find("hk") != std::string::npos || rest.find("mo") != std::string::npos;
    return traditional ? "zh-Hant" : "zh-Hans";
}

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "en";
    std::string code =
        locales[0].language
            ? LanguageFromLocale(locales[0].language, locales[0].country ? locales[0].country : "")
            : "en";
    // The list is the caller's to free, and code already holds its own copy.
    SDL_free(locales);
    return code;
}

}  // namespace engine
