#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"

namespace engine {

class Component;
class Engine;
class GameObject;

/// Builds objects from one scene or template file and remembers the first
/// error with its line. References are resolved once the whole tree exists.
class SceneReader {
  public:
    using json = nlohmann::json;

    /// `text`, when given, is read in place of the file's contents (the file still names
    /// the source in errors and is where relative references start).
    SceneReader(Engine& engine, std::filesystem::path file,
                std::optional<std::string_view> text = std::nullopt)
        : engine_(engine), file_(std::move(file)), text_(text) {}

    /// Parses the file; false with error() set on a syntax error.
    bool Parse(json& out);
    /// Builds one object (and its children) from its description.
    std::unique_ptr<GameObject> BuildObject(const json& desc);
    /// Resolves references against the given roots, validates click lists and, for
    /// scenes, applies presets (a template's copies get them when they are made).
    bool Finish(const std::vector<GameObject*>& roots, bool applyPresets);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool Fail(int line, const std::string& reason);
    /// Applies one field preset to a component of the preset's type (others are left alone).
    static bool ApplyPreset(Engine& engine, Component& comp, const struct FieldPreset& p,
                            std::string& error);

  private:
    struct PendingRef {
        Slot slot;
        std::string path;
        GameObject* holder;
        int line;
    };
    struct Created {
        Component* component;
        int line;
    };

    bool BuildComponents(GameObject& obj, const json& list);
    bool BuildComponent(GameObject& obj, const json& desc);
    bool ApplyRect(GameObject& obj, const json& rect, int line);
    bool ApplyOverrides(GameObject& root, const json& overrides);
    bool ApplyCommon(GameObject& obj, const json& desc, bool isInstance);
    std::unique_ptr<GameObject> BuildInstance(const json& desc);
    bool Assign(const Slot& slot, const json& value, int line, GameObject& holder,
                const std::string& what);
    bool AssignRecord(const Slot& slot, const json& value, int line, GameObject& holder,
                      const std::string& what);
    GameObject* ResolvePath(const std::string& path, GameObject* holder,
                            const std::vector<GameObject*>& roots) const;
    bool ApplyPresets();
    bool Validate(const Slot& slot, int line, const std::string& what);

    Engine& engine_;
    std::filesystem::path file_;
    std::optional<std::string_view> text_;
    std::string error_;
    std::vector<PendingRef> refs_;
    std::vector<Created> created_;
};

}  // namespace engine
