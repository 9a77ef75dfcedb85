#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace adsdk {

/// The kinds of ad the network serves.
enum class AdFormat { Banner, Interstitial, Rewarded };

/// One house ad: what it shows, the page a tap on it opens, whether it is
/// personalised (served only with the player's consent) and, for full-screen
/// ads, how long its count runs.
struct HouseAd {
    std::string id;
    AdFormat format = AdFormat::Interstitial;
    std::string title;
    std::string text;
    engine::Color color{0.1f, 0.1f, 0.15f, 1};
    float seconds = 3;
    std::string picture;  // asset name of a PNG under assets/, or empty
    std::string url;      // the advertised game's page (http or https), or empty
    bool personalised = false;
};

/// The house ads of the stand-in network (assets/ads/catalogue.json), served
/// in turn per format.
class AdCatalogue {
  public:
    /// Reads the catalogue; nullopt with "FILE:LINE: reason" in `error` when it is bad.
    static std::optional<AdCatalogue> Read(const std::filesystem::path& file, std::string& error);
    /// Parses catalogue text; `file` names it in errors.
    static std::optional<AdCatalogue> Parse(std::string_view text, const std::string& file,
                                            std::string& error);

    /// The next ad of a format in turn, or null when the catalogue has none;
    /// personalised ads only when `personalisedAllowed`.
    const HouseAd* Next(AdFormat format, bool personalisedAllowed = true);
    const std::vector<HouseAd>& ads() const { return ads_; }

    /// "banner", "interstitial" or "rewarded".
    static const char* FormatName(AdFormat format);

  private:
    std::vector<HouseAd> ads_;
    std::array<size_t, 3> next_{};
};

}  // namespace adsdk
