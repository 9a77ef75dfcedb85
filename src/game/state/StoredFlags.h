#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class SettingsStore;
}

/// How the game reads its settings stored as text, and the language flag
/// No stored value is validated: these are the readings.
namespace game::StoredFlags {

/// "Sound Status" and "Vibration": on unless exactly "False" (so "false",
/// "" and an absent key all count as on).
bool OnUnlessFalse(std::string_view storedText);

/// "Steering": the steering wheel only when exactly "false"; anything else,
/// "False" and an absent key included, means the steering buttons.
bool IsSteeringWheel(std::string_view storedText);

/// True when the device language is Chinese, Chinese (Simplified) or Chinese
/// (Traditional). Devices report codes: the language part (before any '-',
/// '_', '.' or '@') is compared without regard to case with "zh" and its
/// ISO 639-2 forms "zho" and "chi", so "zh", "zh-Hans", "zh-Hant", "zh-CN",
/// "zh_TW", "zh-Hant-HK" and "zh_CN.UTF-8" are Chinese. The platform's own
/// names ("Chinese", "ChineseSimplified", "Chinese (Traditional)") are
/// accepted as well. The single Chinese languages such as "yue" (Cantonese)
/// or "cmn" are not: platforms report Chinese texts as "zh".
bool IsChineseLanguage(std::string_view deviceLanguage);

/// The value the main menu writes under "LanguageSet": 1 for Chinese, else 0.
int32_t LanguageSetValue(std::string_view deviceLanguage);

/// The store readings of the rules above.
bool SoundOn(const engine::SettingsStore& store);
bool VibrationOn(const engine::SettingsStore& store);
bool SteeringWheel(const engine::SettingsStore& store);
/// Texts switch to Chinese only when "LanguageSet" reads exactly 1.
bool ChineseTexts(const engine::SettingsStore& store);

}  // namespace game::StoredFlags
