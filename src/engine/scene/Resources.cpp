/*
 * Finds, loads and keeps assets under a key of class and name. A request goes to the cache first,
 * then to a file with one of the class's extensions, and last, if the class has a member loader,
 * to a container named by the front of the path. Only successes are cached, so a failed name is
 * tried again next time. Init has to run before any load, since loaders are handed the engine.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Engine.h"

namespace engine {

void Resources::Init(Engine& engine, std::filesystem::path root) {
    engine_ = &engine;
    root_ = std::move(root);
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions,
                               Loader loader) {
    kinds_[type] = Kind{std::move(extensions), std::move(loader)};
}

void Resources::RegisterMemberLoader(std::type_index type, std::type_index container,
                                     MemberLoader loader) {
    // Members holds a type_index, which has no default constructor, so operator[] would not
    // compile here.
    members_.insert_or_assign(type, Members{container, std::move(loader)});
}

std::shared_ptr<Asset> Resources::LoadMember(const Members& members, const std::string& name,
                                             std::string& error) {
    // "ui/icons/star" splits into container "ui/icons" and member "star". A name with no slash, or
    // with nothing after the last one, cannot be a member, and the caller's error text is left
    // standing.
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash + 1 == name.size()) return nullptr;
    std::string why;
    std::shared_ptr<Asset> container = LoadAsset(members.container, name.substr(0, slash), why);
    if (!container) {
        // No container either: the plain "no such asset" is the clearer message, unless
        // the container exists and is broken.
        if (FileFor(members.container, name.substr(0, slash)).empty()) return nullptr;
        error = why;
        return nullptr;
    }
    // Drops the "no asset named" text that LoadAsset put there, so that what remains comes from
    // the member loader.
    error.clear();
    return members.loader(*engine_, *container, name.substr(slash + 1), error);
}

std::filesystem::path Resources::FileFor(std::type_index type, const std::string& name) const {
    auto it = kinds_.find(type);
    if (it == kinds_.end() || name.empty()) return {};
    // Names stay inside the assets folder.
    std::filesystem::path rel(name);
    if (rel.is_absolute()) return {};
    // Compares whole path parts: "a/../b" is refused, while "a..b" is an ordinary name.
    for (auto& part : rel)
        if (part == "..") return {};
    // The order of registration decides when several files share a name: the first extension with
    // a regular file wins.
    for (const std::string& ext : it->second.extensions) {
        std::filesystem::path f = root_ / (name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

std::shared_ptr<Asset> Resources::LoadAsset(std::type_index type, const std::string& name,
                                            std::string& error) {
    auto key = std::make_pair(type, name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto kind = kinds_.find(type);
    if (kind == kinds_.end()) {
        error = "no loader for this kind of asset ('" + name + "')";
        return nullptr;
    }
    std::filesystem::path file = FileFor(type, name);
    std::shared_ptr<Asset> asset;
    if (!file.empty()) {
        asset = kind->second.loader(*engine_, file, name, error);
    } else {
        error = "no asset named '" + name + "' under " + root_.string();
        if (auto m = members_.find(type); m != members_.end())
            asset = LoadMember(m->second, name, error);
    }
    if (!asset) return nullptr;
    asset->SetAssetName(name);
    cache_[key] = asset;
    return asset;
}

// For callers that only want the asset: the reason for a failure goes to the log instead.
std::shared_ptr<Asset> Resources::LoadAsset(std::type_index type, const std::string& name) {
    std::string error;
    auto a = LoadAsset(type, name, error);
    if (!a && engine_) engine_->log().Error("Resources: " + error);
    return a;
}

std::shared_ptr<Asset> LoadAssetByType(Resources& r, std::type_index type,
                                       const std::string& name) {
    std::string error;
    return r.LoadAsset(type, name, error);
}

}  // namespace engine
