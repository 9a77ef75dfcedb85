#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Resources;
class Scene;
struct BuildScene;

/// Reads scene, template and build files. A bad file is refused whole with
/// "FILE:LINE: reason"; nothing of it is loaded.
class SceneLoader {
  public:
    /// Teaches Resources to read templates (.json) and texts (.txt, .json).
    static void RegisterLoaders(Resources& resources);
    static std::optional<std::vector<BuildScene>> ReadBuild(const std::filesystem::path& file,
                                                            std::string& error);
    /// A scene built from the file, not yet started. `name` empty: the file's own name.
    /// `text`, when given, stands for the file's contents.
    static std::unique_ptr<Scene> LoadScene(Engine& engine, const std::filesystem::path& file,
                                            const std::string& name, int buildIndex,
                                            std::string& error,
                                            std::optional<std::string_view> text = std::nullopt);
    /// A template's prototype tree (in no scene).
    static std::unique_ptr<GameObject> LoadTemplate(
        Engine& engine, const std::filesystem::path& file, std::string& error,
        std::optional<std::string_view> text = std::nullopt);
};

}  // namespace engine
