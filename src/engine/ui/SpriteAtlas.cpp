/*
 * Turns a JSON description into a table of named rectangles and makes sprites from it on request.
 * Load reads the text and hands it to Parse, which finds the picture, reads its size and checks
 * each entry against that size. The first error stops the parse with null, so an atlas is returned
 * only when its entries have all passed. Member and MakeSprite then look names up in the finished
 * table.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/device/Files.h"
#include "engine/reflection/JsonLines.h"
#include "engine/reflection/JsonValues.h"

namespace engine {
namespace {

using json = nlohmann::json;

// What is wrong with one sprite's description, or empty.
std::string ReadEntry(const json& v, Vector2 picture, SpriteAtlas::Entry& out) {
    if (!v.is_object()) return "expected an object with \"rect\" and an optional \"border\"";
    float r[4] = {}, b[4] = {};
    auto rect = v.find("rect");
    if (rect == v.end() || !JsonValues::ReadFloats(*rect, 4, 4, r))
        return "\"rect\" must be [x, y, width, height]";
    // Touching the picture's edge is allowed, crossing it is not: in a picture 256 wide, x 200
    // with width 56 passes and width 64 is refused.
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > picture.x ||
        r[1] + r[3] > picture.y)
        return "the rectangle does not lie inside the " + std::to_string(int(picture.x)) + "x" +
               std::to_string(int(picture.y)) + " picture";
    auto border = v.find("border");
    if (border != v.end()) {
        if (!JsonValues::ReadFloats(*border, 4, 4, b))
            return "\"border\" must be [left, bottom, right, top]";
        // Opposite borders may meet but not overlap: in a rectangle 20 wide, left 10 and right 10
        // pass, left 12 and right 10 do not. Without a "border" the zeros in `b` stand.
        if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > r[2] ||
            b[1] + b[3] > r[3])
            return "the border does not fit inside the rectangle";
    }
    out = {{r[0], r[1], r[2], r[3]}, {b[0], b[1], b[2], b[3]}};
    return {};
}

}  // namespace

std::shared_ptr<Sprite> SpriteAtlas::MakeSprite(std::string_view name, std::string& error) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        error = "the atlas '" + assetName() + "' has no sprite '" + std::string(name) + "'";
        return nullptr;
    }
    // Each call builds a new sprite, so asking twice for one name gives two objects, each reading
    // the file's size for itself when needed.
    return std::make_shared<Sprite>(picture_, it->second.pixels, it->second.border);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view text,
                                                const std::filesystem::path& file,
                                                std::string& error) {
    const std::string where = file.string() + ":";
    int line = 0;
    std::string why;
    auto doc = JsonLines::Parse(text, why, line);
    if (!doc) {
        error = where + std::to_string(line) + ": JSON syntax error: " + why;
        return nullptr;
    }
    // The tests run left to right, so a key is read only after it is known to exist.
    if (!doc->is_object() || !doc->contains("picture") || !(*doc)["picture"].is_string() ||
        !doc->contains("sprites") || !(*doc)["sprites"].is_object()) {
        error = where +
                "1: an atlas is an object with \"picture\" (a PNG beside it) and "
                "\"sprites\" (name: {rect, border})";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->picture_ = file.parent_path() / (*doc)["picture"].get<std::string>();
    // The size must be known before the loop, as ReadEntry checks rectangles against it; a missing
    // or non-PNG picture therefore fails here, reported at the "picture" key's line.
    auto size = Sprite::ReadPngSize(atlas->picture_, why);
    if (!size) {
        error = where + std::to_string(JsonLines::KeyLine(*doc, "picture")) + ": " + why;
        return nullptr;
    }
    const json& sprites = (*doc)["sprites"];
    for (auto& [name, value] : sprites.items()) {
        // Keys that JsonLines marks as meta are not sprites and would fail ReadEntry's checks or
        // end up as entries.
        if (JsonLines::IsMeta(name)) continue;
        Entry entry;
        std::string wrong = ReadEntry(value, *size, entry);
        if (!wrong.empty()) {
            error = where + std::to_string(JsonLines::KeyLine(sprites, name)) + ": sprite '" +
                    name + "': " + wrong;
            return nullptr;
        }
        atlas->entries_.emplace(name, entry);
    }
    return atlas;
}

std::shared_ptr<Asset> SpriteAtlas::Load(Engine&, const std::filesystem::path& file,
                                         const std::string&, std::string& error) {
    auto text = Files::ReadText(file);
    if (!text) {
        error = file.string() + ": cannot be opened";
        return nullptr;
    }
    // Parse needs `file` only for its messages and to find the picture in the same folder; it does
    // not read the description again.
    return Parse(*text, file, error);
}

std::shared_ptr<Asset> SpriteAtlas::Member(Engine&, Asset& atlas, const std::string& member,
                                           std::string& error) {
    auto* a = dynamic_cast<SpriteAtlas*>(&atlas);
    // The cast gives null for an asset that is not an atlas, and the result is then null as well.
    return a ? a->MakeSprite(member, error) : nullptr;
}

}  // namespace engine
