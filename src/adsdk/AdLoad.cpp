/*
 * Keeps a single pending load and its due time on the caller's clock, then asks the network for an
 * ad when the caller completes it.
 */
#include "adsdk/AdLoad.h"

#include "adsdk/AdNetwork.h"

namespace adsdk {

void AdLoad::Begin(std::string adUnitId, double now) {
    pending_ = true;
    due_ = now + AdNetwork::kLoadSeconds;
    adUnitId_ = std::move(adUnitId);
}

bool AdLoad::Due(double now) const {
    // The tiny margin absorbs rounding in the summed times.
    return pending_ && now + 1e-9 >= due_;
}

const HouseAd* AdLoad::Complete(AdNetwork* network, AdFormat format, std::string& why) {
    pending_ = false;
    if (adUnitId_.empty()) {
        why = "no ad unit identifier";
        return nullptr;
    }
    if (!network) {
        why = "the engine has no ad network";
        return nullptr;
    }
    return network->Serve(format, why);
}

}  // namespace adsdk
