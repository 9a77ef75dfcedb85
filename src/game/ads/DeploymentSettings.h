#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace game {

/// The settings of one deployment (assets/config/deployment.json): ad unit
/// identifiers, banner sizes and positions, web addresses, the remote ads
/// switch's source. Every name the game knows must be in the file; values are
/// texts. Changing one (the script runner's `config`) reapplies the ad unit
/// identifiers to `MediationSettings`.
class DeploymentSettings : public engine::EngineService {
  public:
    /// Reads the file; a bad one, or one that lacks a name, is logged and leaves those values
    /// empty.
    DeploymentSettings(engine::Engine& engine, const std::filesystem::path& file);

    /// The engine's settings, or null when the engine was built without the game's services.
    static DeploymentSettings* Find(engine::Engine& engine);

    /// Every setting name the game reads, in the file's order.
    static const std::vector<std::string>& Names();
    static bool IsKnown(std::string_view name);

    /// The value of a setting; empty for an unknown name or a missing value.
    const std::string& Get(std::string_view name) const;
    /// Replaces a value for the rest of the run; false for a name the game does not know.
    bool Override(std::string_view name, std::string value);

    /// Reads settings text; nullopt with "FILE:LINE: reason" in `error` when it is not a
    /// flat object of texts, numbers and booleans. Missing names are listed in `missing`.
    static std::optional<std::map<std::string, std::string, std::less<>>> Parse(
        std::string_view text, const std::string& file, std::string& error,
        std::vector<std::string>& missing);

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace game
