#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Rect.h"

namespace engine {

class Engine;

/// How far in from each edge of a picture its corners reach, in the picture's
/// pixels. A sliced image keeps the corners as they are and stretches what
/// lies between them.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

/// A picture from a PNG file under assets/, or one rectangle of a PNG that a
/// sprite atlas shares out (see SpriteAtlas). Headless runs need only its
/// name; the pixel size is read from the file's header on first use, and the
/// renderer decodes the pixels itself from `file()`.
class Sprite : public Asset {
  public:
    explicit Sprite(std::filesystem::path file) : file_(std::move(file)) {}
    /// The rectangle `pixels` of the file (x and y from its top-left corner,
    /// as picture editors count), with its corners' border.
    Sprite(std::filesystem::path file, Rect pixels, SpriteBorder border)
        : file_(std::move(file)), pixels_(pixels), border_(border) {}

    const std::filesystem::path& file() const { return file_; }
    /// Width and height in pixels; zero when the header cannot be read.
    Vector2 size() const;
    const SpriteBorder& border() const { return border_; }
    /// Where the picture lies in its file's texture, as fractions of the
    /// file's size with the origin bottom left (GL's way): all of it for a
    /// whole file, the sprite's rectangle for an atlas sprite.
    Rect uvRect() const;

    /// The PNG loader for Resources: checks the signature, defers the rest.
    static std::shared_ptr<Asset> Load(Engine& engine, const std::filesystem::path& file,
                                       const std::string& name, std::string& error);
    /// Width and height from a PNG file's header, or nullopt with the reason.
    static std::optional<Vector2> ReadPngSize(const std::filesystem::path& file,
                                              std::string& error);

  private:
    Vector2 fileSize() const;

    std::filesystem::path file_;
    std::optional<Rect> pixels_;  // the atlas rectangle; none: the whole file
    SpriteBorder border_;
    mutable std::optional<Vector2> size_;
};

}  // namespace engine
