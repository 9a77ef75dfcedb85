#pragma once
#include <string>
#include <string_view>

// The settings-store keys of the game, spelled exactly as the
// stored data has them, misspellings and the blank in "Sound Status" included:
// renaming one would orphan every player's saved value.

/// Key names of the settings store, one constant per key.
namespace game::StoreKeys {

// Main menu and circuit races.
inline constexpr char LanguageSet[] = "LanguageSet";
inline constexpr char exit[] = "exit";
inline constexpr char PrivacyShow[] = "PrivacyShow";
inline constexpr char PlayerName[] = "PlayerName";
inline constexpr char SetPlayerName[] = "SetPlayerName";
inline constexpr char SoundStatus[] = "Sound Status";
inline constexpr char Vibration[] = "Vibration";
inline constexpr char Steering[] = "Steering";
inline constexpr char CashDB[] = "CashDB";
inline constexpr char BoatTwoPurcahsed[] = "BoatTwoPurcahsed";
inline constexpr char BoatThreePurcahsed[] = "BoatThreePurcahsed";
inline constexpr char PlayerVehicle[] = "PlayerVehicle";
inline constexpr char PlyerMatSelDB[] = "PlyerMatSelDB";
inline constexpr char RaceTypeDb[] = "RaceTypeDb";
inline constexpr char LapNoDb[] = "LapNoDb";
inline constexpr char AiRacerNoDb[] = "AiRacerNoDb";
inline constexpr char DifficultyDb[] = "DifficultyDb";
inline constexpr char NosOff[] = "NosOff";
inline constexpr char Next[] = "Next";
inline constexpr char RewardAdCallDB[] = "RewardAdCallDB";
inline constexpr char LvlCompleteAdCallDB[] = "LvlCompleteAdCallDB";
inline constexpr char LvlFailedAdCallDB[] = "LvlFailedAdCallDB";
inline constexpr char PauseAdCallDB[] = "PauseAdCallDB";
inline constexpr char RemoteConfigCheck[] = "RemoteConfigCheck";
inline constexpr char TermsShown[] = "TermsShown";
inline constexpr char userConsent[] = "userConsent";
inline constexpr char Currency[] = "Currency";

// Ring races and the alternative vehicle menu.
inline constexpr char Score[] = "Score";
inline constexpr char levelslockAA[] = "levelslockAA";
inline constexpr char levelslockBB[] = "levelslockBB";
inline constexpr char selectcar[] = "selectcar";
inline constexpr char Music[] = "Music";

// Read by race components, written by no part of this game.
inline constexpr char Laps[] = "Laps";
inline constexpr char Opponents[] = "Opponents";
inline constexpr char AiDifficulty[] = "AiDifficulty";
inline constexpr char RaceType[] = "RaceType";
inline constexpr char AutoAcceleration[] = "AutoAcceleration";
inline constexpr char MasterVolume[] = "MasterVolume";
inline constexpr char MobileControlType[] = "MobileControlType";

// Prefixes of the composed keys below.
inline constexpr char BestTimePrefix[] = "BestTime";
inline constexpr char BestTimeFloatPrefix[] = "BestTimeFloat";
inline constexpr char CarPrefix[] = "car";
inline constexpr char UnlockedLevelInfix[] = "UnlockedLevel";

// The text values of the three settings stored as text.
inline constexpr char TextTrue[] = "True";    // "Sound Status", "Vibration"
inline constexpr char TextFalse[] = "False";  // "Sound Status", "Vibration"
inline constexpr char SteeringWheelText[] = "false";
inline constexpr char SteeringButtonsText[] = "true";

/// "BestTime" followed directly by the race scene's name (string: the
/// formatted best time).
inline std::string BestTimeKey(std::string_view sceneName) {
    return std::string(BestTimePrefix).append(sceneName);
}

/// "BestTimeFloat" followed directly by the race scene's name (float: seconds).
inline std::string BestTimeFloatKey(std::string_view sceneName) {
    return std::string(BestTimeFloatPrefix).append(sceneName);
}

/// "car" followed by the craft index in decimal digits: car3, car12. Craft 0
/// is always owned and never asks for its key.
inline std::string CarKey(int index) {
    return CarPrefix + std::to_string(index);
}

/// Letter ('E', 'M' or 'H') + "UnlockedLevel" + level: "MUnlockedLevel4".
inline std::string UnlockKey(char letter, int level) {
    return std::string(1, letter) + UnlockedLevelInfix + std::to_string(level);
}

}  // namespace game::StoreKeys
