#pragma once
#include <string>

#include "adsdk/AdCatalogue.h"

namespace adsdk {

class AdNetwork;

/// One load on its way to the network: asked for at a time, served a fixed
/// wait later. A newer load replaces one still on its way, as a real SDK does.
class AdLoad {
  public:
    /// Starts a load for an ad unit at `now` (network seconds).
    void Begin(std::string adUnitId, double now);
    /// A load was asked for and has not completed.
    bool pending() const { return pending_; }
    /// The wait is over: Complete may run.
    bool Due(double now) const;
    /// Ends the load: the served ad, or null with the reason in `why`.
    const HouseAd* Complete(AdNetwork* network, AdFormat format, std::string& why);
    const std::string& adUnitId() const { return adUnitId_; }

  private:
    bool pending_ = false;
    double due_ = 0;
    std::string adUnitId_;
};

}  // namespace adsdk
