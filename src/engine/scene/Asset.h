#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Something loaded from assets/ by name (template, text, clip, picture,
/// material, font); the name is its path under assets/ without extension.
class Asset : public Object {
  public:
    const std::string& assetName() const { return assetName_; }
    void SetAssetName(std::string name) { assetName_ = std::move(name); }

  private:
    std::string assetName_;
};

}  // namespace engine
