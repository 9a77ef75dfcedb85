#pragma once
#include <string>

namespace adsdk {

/// What an ad event tells its listeners besides the sender: nothing, for most events.
struct AdEventArgs {};

/// Why an ad could not be loaded.
struct AdFailedToLoadEventArgs {
    std::string Message;
};

}  // namespace adsdk
