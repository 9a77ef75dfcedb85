#include "adsdk/AdNetwork.h"

#include "engine/core/Engine.h"

namespace adsdk {

AdNetwork::AdNetwork(engine::Engine& engine, const std::filesystem::path& catalogueFile)
    : engine_(engine) {
    catalogue_ = AdCatalogue::Read(catalogueFile, catalogueError_);
    if (!catalogue_) engine_.log().Error("Ad network serves no ads: " + catalogueError_);
}

AdNetwork* AdNetwork::Find(engine::Engine& engine) {
    return engine.service<AdNetwork>();
}

const HouseAd* AdNetwork::Serve(AdFormat format, std::string& why) {
    if (!catalogue_) {
        why = "no ad catalogue (" + catalogueError_ + ")";
        return nullptr;
    }
    const HouseAd* ad = catalogue_->Next(format);
    if (!ad) why = std::string("no ") + AdCatalogue::FormatName(format) + " ad in the catalogue";
    return ad;
}

double AdNetwork::now() const {
    return engine_.time().unscaledTime();
}

bool AdNetwork::closesByItself() const {
    return engine_.options().headless;
}

}  // namespace adsdk
