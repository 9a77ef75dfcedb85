/*
 * Turns files into scenes, templates and build lists. Scenes and templates take the same path
 * through a SceneReader: Parse, then BuildObject for the trees, then Finish, which needs all the
 * trees to exist. Until Finish succeeds the objects are detached and owned by local pointers, so
 * an early return destroys them and the engine never sees a half-read scene.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/device/Files.h"
#include "engine/reflection/JsonLines.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Template.h"

namespace engine {

void SceneLoader::RegisterLoaders(Resources& resources) {
    resources.RegisterLoader<Template>(
        {".json"},
        [](Engine& engine, const std::filesystem::path& file, const std::string&,
           std::string& error) -> std::shared_ptr<Asset> {
            auto proto = LoadTemplate(engine, file, error);
            if (!proto) return nullptr;
            return std::make_shared<Template>(std::move(proto));
        });
    // Both classes accept .json without a clash, because Resources keeps assets by class as well
    // as name. For a text, "a.txt" is preferred to "a.json", as its extension is listed first.
    resources.RegisterLoader<TextAsset>(
        {".txt", ".json", ".csv"},
        [](Engine&, const std::filesystem::path& file, const std::string&,
           std::string& error) -> std::shared_ptr<Asset> {
            auto text = Files::ReadText(file);
            if (!text) {
                error = "cannot read " + file.string();
                return nullptr;
            }
            return std::make_shared<TextAsset>(std::move(*text));
        });
}

std::optional<std::vector<BuildScene>> SceneLoader::ReadBuild(const std::filesystem::path& file,
                                                              std::string& error) {
    auto text = Files::ReadText(file);
    if (!text) {
        error = file.string() + ": cannot read the build file";
        return std::nullopt;
    }
    std::string reason;
    int line = 0;
    auto doc = JsonLines::Parse(*text, reason, line);
    if (!doc) {
        error = file.string() + ":" + std::to_string(line) + ": JSON syntax error: " + reason;
        return std::nullopt;
    }
    const auto& scenes = (*doc)["scenes"];
    if (!scenes.is_array()) {
        error = file.string() + ":" + std::to_string(JsonLines::LineOf(*doc)) +
                ": a build needs a \"scenes\" list";
        return std::nullopt;
    }
    std::vector<BuildScene> out;
    for (const auto& s : scenes) {
        // The tests run from left to right: the keys may be looked up only once the entry is known
        // to be an object that has them. One bad entry refuses the whole list.
        if (!s.is_object() || !s.contains("name") || !s.contains("file") ||
            !s["name"].is_string() || !s["file"].is_string()) {
            error = file.string() + ":" + std::to_string(JsonLines::LineOf(s)) +
                    ": a build entry needs \"name\" and \"file\" texts";
            return std::nullopt;
        }
        out.push_back({s["name"].get<std::string>(), s["file"].get<std::string>()});
    }
    return out;
}

std::unique_ptr<Scene> SceneLoader::LoadScene(Engine& engine, const std::filesystem::path& file,
                                              const std::string& name, int buildIndex,
                                              std::string& error,
                                              std::optional<std::string_view> text) {
    SceneReader reader(engine, file, text);
    nlohmann::json doc;
    if (!reader.Parse(doc)) {
        error = reader.error();
        return nullptr;
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        // Fail is used here for its "FILE:LINE" format; the message is then read back from the
        // reader.
        reader.Fail(JsonLines::LineOf(doc), "a scene file needs an \"objects\" list");
        error = reader.error();
        return nullptr;
    }
    std::string sceneName = name;
    // The caller's name wins, then the file's "name" text, then the file name: "levels/Race.json"
    // becomes "Race".
    if (sceneName.empty()) {
        if (doc.contains("name") && doc["name"].is_string())
            sceneName = doc["name"].get<std::string>();
        else
            sceneName = file.stem().string();
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    // Finish needs plain pointers while roots keeps ownership. Moving a unique_ptr does not move
    // its object, so they stay valid.
    std::vector<GameObject*> rootPtrs;
    for (const auto& o : doc["objects"]) {
        auto obj = reader.BuildObject(o);
        if (!obj) {
            error = reader.error();
            return nullptr;
        }
        rootPtrs.push_back(obj.get());
        roots.push_back(std::move(obj));
    }
    // True applies the engine's presets. LoadTemplate passes false; components cloned from a
    // template are covered when the scene that uses it is finished, since BuildInstance lists them
    // in that scene's reader.
    if (!reader.Finish(rootPtrs, true)) {
        error = reader.error();
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(engine, sceneName, buildIndex, file.string());
    // Attached in file order, and only now that nothing in the file can fail any more.
    for (auto& r : roots) engine.Attach(std::move(r), *scene, nullptr);
    return scene;
}

std::unique_ptr<GameObject> SceneLoader::LoadTemplate(Engine& engine,
                                                      const std::filesystem::path& file,
                                                      std::string& error,
                                                      std::optional<std::string_view> text) {
    SceneReader reader(engine, file, text);
    nlohmann::json doc;
    if (!reader.Parse(doc)) {
        error = reader.error();
        return nullptr;
    }
    auto root = reader.BuildObject(doc);
    // The template's root is the only root given, so a reference inside a template can only name
    // something in its own tree. A failure in either call has left its reason in the reader.
    if (!root || !reader.Finish({root.get()}, false)) {
        error = reader.error();
        return nullptr;
    }
    return root;
}

}  // namespace engine
