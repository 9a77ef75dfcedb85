#include "game/race/HudRules.h"

namespace game::HudRules {

RaceTypeTexts RaceTypeLabels(const RaceFigures&, bool) { return {}; }
std::string LastLapText(const std::string&, bool) { return {}; }
std::string BestLapText(const std::optional<std::string>&, bool) { return {}; }
std::string WrongwayText(bool, bool) { return {}; }
std::string SpeedText(float, const std::string&) { return {}; }
float NeedleRotation(float, float, float, float) { return 0; }
std::string RacerNameText(const std::string&, RaceType, float, const std::string&) { return {}; }
std::string ResultTimeText(bool, bool, const std::string&, bool) { return {}; }
std::string ResultBestLapText(const std::string&) { return {}; }
std::string RewardCurrencyText(const std::string&) { return {}; }
std::string RewardUnlockText(const std::string&) { return {}; }
std::string DriftTotalText(float) { return {}; }
std::string DriftCurrentText(float) { return {}; }
std::string DriftMultiplierText(float) { return {}; }
std::string DriftTargetText(float) { return {}; }
PanelLayout PanelsFor(RaceState) { return {}; }

}  // namespace game::HudRules
