#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/Asset.h"

namespace engine {

/// An object tree to copy (a prefab): a prototype that never runs itself.
class Template : public Asset {
  public:
    explicit Template(std::unique_ptr<GameObject> prototype) : prototype_(std::move(prototype)) {}
    GameObject& prototype() const { return *prototype_; }

  private:
    std::unique_ptr<GameObject> prototype_;
};

/// A text resource (racer names, configuration text).
class TextAsset : public Asset {
  public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace engine
