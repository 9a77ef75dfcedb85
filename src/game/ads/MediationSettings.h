#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class DeploymentSettings;

/// The ad service's settings holder: the ad network's application identifier,
/// the ad unit identifiers by role, banner sizes and positions (all from the
/// deployment) and the process-wide consent flag. A scene may carry the
/// component; the values are shared.
class MediationSettings : public engine::Component {
  public:
    static inline std::string AdAppId;
    static inline std::string bannerAdUnitId;
    static inline std::string banner2AdUnitId;
    static inline std::string ExtraBigbannerLeftAdUnitId;
    static inline std::string ExtraBigbannerRightAdUnitId;
    static inline std::string InterstitialSimpleLoadAdUnitId;
    static inline std::string InterstitialPreLoadAdUnitId;
    static inline std::string InterstitialPreLoadAdUnit;
    static inline std::string rewardedAdUnitId;
    static inline std::string banner1Size;
    static inline std::string banner2Size;
    static inline std::string ExtraBigBannerSizeSmall;
    static inline std::string BannerGamePlay;
    static inline std::string banner1Position;
    static inline std::string banner2Position;
    static inline std::string ExtraBigbannerLeftPosition;
    static inline std::string ExtraBigbannerRightPosition;
    static inline std::string BannerGamePlayPosition;
    static inline bool userConsent = false;

    /// One ad unit role and the identifier it holds.
    struct AdUnit {
        const char* role;
        std::string* id;
    };
    /// The ad unit roles, in their documented order.
    static const std::vector<AdUnit>& AdUnits();
    /// The role whose identifier `id` is, or empty when none holds it.
    static std::string RoleOf(std::string_view id);
    /// Takes the identifiers and sizes from the deployment.
    static void Apply(const DeploymentSettings& settings);

    static void Describe(engine::TypeBuilder<MediationSettings>& c);
};

}  // namespace game
