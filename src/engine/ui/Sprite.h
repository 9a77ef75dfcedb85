#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Asset.h"

namespace engine {

class Engine;

/// A picture from a PNG file under assets/. Headless runs need only its name;
/// the pixel size is read from the file's header on first use, and the
/// renderer decodes the pixels itself from `file()`.
class Sprite : public Asset {
  public:
    explicit Sprite(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    /// Width and height in pixels; zero when the header cannot be read.
    Vector2 size() const;

    /// The PNG loader for Resources: checks the signature, defers the rest.
    static std::shared_ptr<Asset> Load(Engine& engine, const std::filesystem::path& file,
                                       const std::string& name, std::string& error);
    /// Width and height from a PNG file's header, or nullopt with the reason.
    static std::optional<Vector2> ReadPngSize(const std::filesystem::path& file,
                                              std::string& error);

  private:
    std::filesystem::path file_;
    mutable std::optional<Vector2> size_;
};

}  // namespace engine
