#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Engine;

/// One PNG shared by many sprites, described by a JSON file beside it:
///
///     { "picture": "skin.png",
///       "sprites": { "button": { "rect": [x, y, w, h], "border": [l, b, r, t] },
///                    "lock":   { "rect": [x, y, w, h] } } }
///
/// Rectangles count pixels from the picture's top-left corner; the border
/// (left, bottom, right, top, default none) is what a sliced image keeps.
/// The atlas "pictures/ui/skin" (skin.json) makes the sprite
/// "pictures/ui/skin/button"; Resources asks the atlas when no file has that name.
class SpriteAtlas : public Asset {
  public:
    struct Entry {
        Rect pixels;
        SpriteBorder border;
    };

    const std::filesystem::path& picture() const { return picture_; }
    const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }
    /// A new sprite for the named rectangle, or null with the reason.
    std::shared_ptr<Sprite> MakeSprite(std::string_view name, std::string& error) const;

    /// Reads and checks the description: the picture must be a PNG and every
    /// rectangle and border must lie inside it. Errors name the file and line.
    static std::shared_ptr<SpriteAtlas> Parse(std::string_view text,
                                              const std::filesystem::path& file,
                                              std::string& error);
    /// The loader for Resources.
    static std::shared_ptr<Asset> Load(Engine& engine, const std::filesystem::path& file,
                                       const std::string& name, std::string& error);
    /// The member loader for Resources: the sprite `member` of an atlas.
    static std::shared_ptr<Asset> Member(Engine& engine, Asset& atlas, const std::string& member,
                                         std::string& error);

  private:
    std::filesystem::path picture_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
