/*
 * Interprets settings stored as text and detects a Chinese device language. The store readers
 * fetch one key each and, for the text settings, leave the decision to the pure functions above
 * them, which can be used without a store. Text settings are compared exactly, case included,
 * whereas language names are matched loosely.
 */
#include "game/state/StoredFlags.h"

#include <cctype>
#include <string>

#include "engine/store/SettingsStore.h"
#include "game/state/StoreKeys.h"

namespace game::StoredFlags {

namespace {

// Lower case, letters and digits only: "Chinese (Simplified)" -> "chinesesimplified".
std::string Folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The character functions are undefined for negative values, so bytes above 127 must
        // become unsigned first.
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) out.push_back(static_cast<char>(std::tolower(u)));
    }
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool OnUnlessFalse(std::string_view storedText) {
    return storedText != StoreKeys::TextFalse;
}

bool IsSteeringWheel(std::string_view storedText) {
    return storedText == StoreKeys::SteeringWheelText;
}

bool IsChineseLanguage(std::string_view deviceLanguage) {
    // "zh_CN.UTF-8" is cut at its first separator to "zh". Without a separator the search yields
    // npos and substr keeps the whole text.
    std::string_view language = deviceLanguage.substr(0, deviceLanguage.find_first_of("-_.@"));
    for (std::string_view code : {"zh", "zho", "chi"})
        if (EqualsIgnoringCase(language, code)) return true;
    // The uncut text is folded, so "Chinese_Simplified" still matches although the cut above left
    // only "Chinese".
    std::string name = Folded(deviceLanguage);
    return name == "chinese" || name == "chinesesimplified" || name == "chinesetraditional";
}

int32_t LanguageSetValue(std::string_view deviceLanguage) {
    return IsChineseLanguage(deviceLanguage) ? 1 : 0;
}

bool SoundOn(const engine::SettingsStore& store) {
    return OnUnlessFalse(store.GetString(StoreKeys::SoundStatus));
}

bool VibrationOn(const engine::SettingsStore& store) {
    return OnUnlessFalse(store.GetString(StoreKeys::Vibration));
}

bool SteeringWheel(const engine::SettingsStore& store) {
    return IsSteeringWheel(store.GetString(StoreKeys::Steering));
}

bool ChineseTexts(const engine::SettingsStore& store) {
    return store.GetInt(StoreKeys::LanguageSet) == 1;
}

}  // namespace game::StoredFlags
