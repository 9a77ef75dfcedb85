#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Layers.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

class Template;

/// How an engine is set up: where assets and data live, which build runs, and
/// whether frames come from the wall clock or a fixed step (headless).
struct EngineOptions {
    std::filesystem::path assetsDir;  // default: the source tree's assets/
    std::filesystem::path dataDir;    // empty: keep the settings store in memory
    std::string build = "circuit";
    bool headless = true;
    float fixedFrameTime = 1.0f / 60.0f;
    uint32_t seed = 1;
};

/// One entry of a build: a scene's name and its file under assets/.
struct BuildScene {
    std::string name;
    std::string file;
};

/// A field value to apply to every component of a type created from a file.
struct FieldPreset {
    std::string type;
    std::string fieldPath;
    std::string value;
};

/// Owns the running game: the scene, its objects' lifecycle, time, delayed
/// calls, routines, the settings store, device services and subsystems.
class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    Log& log() { return log_; }
    Time& time() { return time_; }
    SettingsStore& store() { return *store_; }
    Device& device() { return device_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Layers& layers() { return layers_; }
    Resources& resources() { return resources_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineScheduler& routines() { return routines_; }

    /// Registers a subsystem; the engine steps services in the order added.
    template <class T>
    T& AddService(std::unique_ptr<T> service);
    template <class T>
    T* service() const;

    // Builds and scenes.
    /// Chooses the build and opens its settings store; false when the build file is bad.
    bool SetBuild(const std::string& name);
    const std::string& buildName() const { return buildName_; }
    const std::vector<BuildScene>& buildScenes() const { return buildScenes_; }
    /// The active scene (an empty one before the first load).
    Scene& scene() { return *scene_; }
    /// Objects that survive scene loads.
    Scene& persistentScene() { return *persistent_; }
    /// Requests a scene change at the end of the frame; false (and a log line) when unknown.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    /// Requests loading a scene file that is in no build (tests).
    bool LoadSceneFile(const std::string& file);
    /// Loads at once what is pending (the runner's `load` does this, then a frame).
    void ApplyPendingSceneLoad();
    bool sceneLoadPending() const { return pending_.has_value(); }

    // Frames.
    /// One frame step: starts, fixed steps, updates, delayed calls, routines,
    /// late updates, render, destroys, scene load.
    void Step();
    /// A frame step of a given unscaled length (windowed runs).
    void Step(float unscaledDelta);
    uint64_t frameCount() const { return time_.frameCount(); }
    /// Components waiting for their Start (until enabled and active).
    size_t pendingStartCount() const { return pendingStarts_.size(); }

    // Objects.
    GameObject* Instantiate(const Template& tpl, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    /// Destroys at the end of the frame, or after `delay` seconds of scaled time.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    void DontDestroyOnLoad(GameObject* object);
    /// Lookups across the active scene and the persistent one.
    GameObject* FindObject(std::string_view path, bool activeOnly = false) const;
    GameObject* FindWithTag(std::string_view tag, bool activeOnly = false) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag, bool activeOnly = false) const;
    template <class T>
    T* FindObjectOfType(bool activeOnly = false) const;

    // Field presets that scene loading applies (the runner's `preset`).
    void AddPreset(FieldPreset p) { presets_.push_back(std::move(p)); }
    void ClearPresets() { presets_.clear(); }
    const std::vector<FieldPreset>& presets() const { return presets_; }

    /// Brings a freshly built object tree into the running scene (Awake, OnEnable, Start queue).
    void Activate(GameObject& root);
    /// Called by GameObject and Component when active or enabled state changes.
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void OnComponentEnabled(Component& c);
    void OnComponentDisabled(Component& c);
    void OnComponentAdded(Component& c);
    /// Puts a detached object tree into a scene at the root, or under `parent` in the
    /// parent's scene (no lifecycle yet).
    void Attach(std::unique_ptr<GameObject> object, Scene& scene, GameObject* parent);
    /// Moves an object under another parent (null: to the root), with the active-state callbacks.
    void Reparent(GameObject& object, GameObject* newParent);
    /// Marks the object tree as changed, so the frame's component order is rebuilt.
    void BumpStructure() { ++structure_; }

  private:
    struct PendingLoad {
        int index = -1;
        std::string file;
        std::string name;
    };
    struct TimedDestroy {
        double due;
        std::weak_ptr<const char> alive;
        GameObject* object;
        Component* component;
    };

    void RunStarts();
    void QueueStart(Component& c);
    void RunPhase(void (Component::*hook)());
    void RebuildOrder();
    void RunDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void UnloadScene(Scene& scene);
    void DoSceneLoad(const PendingLoad& p);
    void AwakeAndEnable(GameObject& object);

    EngineOptions options_;
    Log log_;
    Time time_;
    std::unique_ptr<SettingsStore> store_;
    Device device_{log_};
    Input input_;
    Random random_;
    Layers layers_;
    Resources resources_;
    DelayedCalls delayedCalls_{log_};
    RoutineScheduler routines_{time_, log_};
    std::vector<std::unique_ptr<EngineService>> services_;
    std::vector<std::pair<std::type_index, EngineService*>> serviceByType_;

    std::string buildName_;
    std::vector<BuildScene> buildScenes_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::optional<PendingLoad> pending_;
    std::vector<FieldPreset> presets_;

    std::vector<Component*> order_;  // every component in hierarchy order
    // Those of order_ whose class has that hook of its own (or is not reflected).
    std::vector<Component*> fixedOrder_, updateOrder_, lateOrder_;
    uint64_t orderVersion_ = 0;
    uint64_t structure_ = 1;
    std::vector<Ptr<Component>> pendingStarts_;
    std::vector<Ptr<GameObject>> destroyObjects_;
    std::vector<Ptr<Component>> destroyComponents_;
    std::vector<TimedDestroy> timedDestroys_;
};

template <class T>
T& Engine::AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    const std::type_index type = typeid(T);
    auto it = std::find_if(serviceByType_.begin(), serviceByType_.end(),
                           [&](const auto& e) { return e.first == type; });
    if (it != serviceByType_.end())
        it->second = service.get();
    else
        serviceByType_.emplace_back(type, service.get());
    services_.push_back(std::move(service));
    return ref;
}

template <class T>
T* Engine::service() const {
    // A handful of services, looked up many times a frame: a scan beats hashing the type name.
    const std::type_index type = typeid(T);
    for (const auto& [t, s] : serviceByType_)
        if (t == type) return static_cast<T*>(s);
    return nullptr;
}

template <class T>
T* Engine::FindObjectOfType(bool activeOnly) const {
    if (T* t = scene_->FindObjectOfType<T>(activeOnly)) return t;
    return persistent_->FindObjectOfType<T>(activeOnly);
}

}  // namespace engine
