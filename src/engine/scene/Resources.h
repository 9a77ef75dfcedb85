#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

class Engine;

/// Assets by name: a name is a path under assets/ without extension
/// ("audio/btn_click", "resources/PlayerVehicles/Speeder"). Loaded once, kept.
class Resources {
  public:
    using Loader = std::function<std::shared_ptr<Asset>(
        Engine&, const std::filesystem::path& file, const std::string& name, std::string& error)>;
    /// Takes one member out of a container asset (a sprite out of an atlas).
    using MemberLoader = std::function<std::shared_ptr<Asset>(
        Engine&, Asset& container, const std::string& member, std::string& error)>;

    void Init(Engine& engine, std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    /// Teaches the store how to read one asset class from files with these extensions.
    void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
        RegisterLoader(typeid(T), std::move(extensions), std::move(loader));
    }

    /// Lets assets of one class also live inside a container of another: a
    /// name "a/b/c" with no file of its own is member "c" of the container "a/b".
    void RegisterMemberLoader(std::type_index type, std::type_index container, MemberLoader loader);
    template <class T, class Container>
    void RegisterMemberLoader(MemberLoader loader) {
        RegisterMemberLoader(typeid(T), typeid(Container), std::move(loader));
    }

    /// The asset of that class and name, or null (with the reason in `error`).
    std::shared_ptr<Asset> LoadAsset(std::type_index type, const std::string& name,
                                     std::string& error);
    std::shared_ptr<Asset> LoadAsset(std::type_index type, const std::string& name);
    /// By asset name under assets/.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(typeid(T), name));
    }
    /// By name under assets/resources/, as the game's resource folder.
    template <class T>
    std::shared_ptr<T> Load(const std::string& resourcePath) {
        return Get<T>("resources/" + resourcePath);
    }
    /// The file an asset name stands for, or empty when none exists.
    std::filesystem::path FileFor(std::type_index type, const std::string& name) const;

  private:
    struct Kind {
        std::vector<std::string> extensions;
        Loader loader;
    };
    struct Members {
        std::type_index container;
        MemberLoader loader;
    };
    std::shared_ptr<Asset> LoadMember(const Members& members, const std::string& name,
                                      std::string& error);

    Engine* engine_ = nullptr;
    std::filesystem::path root_;
    std::unordered_map<std::type_index, Kind> kinds_;
    std::unordered_map<std::type_index, Members> members_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine
