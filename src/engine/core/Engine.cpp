/*
 * Runs the game one frame at a time and carries its objects from creation to deletion. Step moves
 * the clock, runs waiting Starts, the fixed steps, Update, delayed calls, routines and LateUpdate,
 * and only then performs the destroys and the scene load that callbacks asked for. That delay lets
 * the phases walk plain component pointers. Flags on each component record which hooks have run
 * and are set before the hook is called, so a callback that leads back here does not run it twice.
 * Attaching and destroying bump a structure counter, which makes RunPhase rebuild its lists.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
std::filesystem::path DefaultAssetsDir() {
#ifdef WR_SOURCE_DIR
    return std::filesystem::path(WR_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

// A scene change frees a whole level at once. glibc keeps freed pages mapped, and after
// freeing a large block it raises the size its heap must reach before it trims at all,
// so a long session would keep the resident high-water mark of every level it saw.
// Handing the free pages back here costs about a millisecond, once per load.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Hierarchy-order walk over a snapshot of each child list: a visitor's Awake
// may move its own object away (detach, keep across loads), which must not
// skip the next sibling. Objects added meanwhile run their own lifecycle.
template <class Fn>
void Walk(GameObject& o, Fn&& fn) {
    // The visitor runs before the child list is read, so children it adds under this object are
    // walked as well. The snapshot holds plain pointers: a visitor may move objects but must not
    // delete them.
    fn(o);
    if (o.children().empty()) return;
    std::vector<GameObject*> children;
    children.reserve(o.children().size());
    for (auto& ch : o.children()) children.push_back(ch.get());
    for (GameObject* ch : children) Walk(*ch, fn);
}

// The roots as they were before any of their callbacks ran.
std::vector<GameObject*> Snapshot(const std::vector<std::unique_ptr<GameObject>>& list) {
    std::vector<GameObject*> out;
    out.reserve(list.size());
    for (auto& o : list) out.push_back(o.get());
    return out;
}
}  // namespace

// The store opens in memory first, so it is usable even when no build is named. SetBuild comes
// last because it needs the log and the store, and its result is dropped: a build that cannot be
// read leaves an engine with no scenes to load by index or name.
Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    if (options_.assetsDir.empty()) options_.assetsDir = DefaultAssetsDir();
    store_ = std::make_unique<SettingsStore>(log_);
    store_->OpenInMemory();
    resources_.Init(*this, options_.assetsDir);
    layers_.Load(options_.assetsDir / "config" / "layers.json");
    SceneLoader::RegisterLoaders(resources_);
    scene_ = std::make_unique<Scene>(*this, "", -1, "");
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1, "");
    device_.SetLaunchUrls(!options_.headless);
    if (!options_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        log_.SetFile((options_.dataDir / "wakerace.log").string());
    }
    if (!options_.build.empty()) SetBuild(options_.build);
}

Engine::~Engine() {
    // Components go before the services they may still call in OnDestroy.
    UnloadScene(*scene_);
    // Kept objects go after the level's, so a level component's OnDestroy can still reach them.
    // Both unloads also notify the services, which is a second reason to clear those last.
    UnloadScene(*persistent_);
    services_.clear();
}

// Switches the name, the settings store and the scene list together; with a data directory, each
// build name has its own settings file. When the build file cannot be read, the name and store
// have already changed and the scene list stays empty.
bool Engine::SetBuild(const std::string& name) {
    buildName_ = name;
    buildScenes_.clear();
    if (!options_.dataDir.empty())
        store_->Open((options_.dataDir / (name + ".settings.sqlite")).string());
    else
        store_->OpenInMemory();
    std::string error;
    auto scenes = SceneLoader::ReadBuild(options_.assetsDir / "builds" / (name + ".json"), error);
    if (!scenes) {
        log_.Error(error);
        return false;
    }
    buildScenes_ = std::move(*scenes);
    return true;
}

// ---- scene loading ----------------------------------------------------------

bool Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        log_.Error("LoadScene: no scene with build index " + std::to_string(buildIndex) +
                   " in build '" + buildName_ + "'");
        return false;
    }
    // Only notes the request; the load happens at the end of Step, when no hook is running. A
    // second request in the same frame replaces the first. True means the index was valid, not
    // that the file could be read.
    pending_ =
        PendingLoad{buildIndex, buildScenes_[buildIndex].file, buildScenes_[buildIndex].name};
    return true;
}

bool Engine::LoadScene(const std::string& name) {
    for (size_t i = 0; i < buildScenes_.size(); ++i)
        if (buildScenes_[i].name == name) return LoadScene(static_cast<int>(i));
    log_.Error("LoadScene: no scene named '" + name + "' in build '" + buildName_ + "'");
    return false;
}

bool Engine::LoadSceneFile(const std::string& file) {
    if (!std::filesystem::exists(file)) {
        log_.Error("LoadScene: no scene file " + file);
        return false;
    }
    // Index -1 tells DoSceneLoad to take the path as given; files from a build's list are looked
    // up under the assets directory instead.
    pending_ = PendingLoad{-1, file, ""};
    return true;
}

void Engine::ApplyPendingSceneLoad() {
    if (!pending_) return;
    // The request is taken out and cleared before loading, so a LoadScene called from an Awake or
    // Start of the new scene is kept for the end of the next frame instead of being wiped.
    PendingLoad p = std::move(*pending_);
    pending_.reset();
    DoSceneLoad(p);
}

void Engine::DoSceneLoad(const PendingLoad& p) {
    std::filesystem::path file = p.file;
    if (p.index >= 0) file = options_.assetsDir / p.file;
    std::string error;
    // Read the whole new scene before touching the old one: a bad file leaves
    // the running scene as it was.
    auto next = SceneLoader::LoadScene(*this, file, p.name, p.index, error);
    if (!next) {
        log_.Error(error);
        return;
    }
    UnloadScene(*scene_);
    // The new scene's physics starts on a whole step, as in a freshly started game;
    // the step clock starts from now with it, so that it never falls behind the frames.
    time_.fixedAccumulator_ = 0;
    time_.fixedTime_ = time_.time_;
    // Replacing the pointer frees the old scene, whose objects UnloadScene has already destroyed.
    // From here on scene_ is the new one, so objects instantiated by the callbacks below land in
    // it.
    scene_ = std::move(next);
    BumpStructure();
    // Services learn of the scene before any of its objects wakes, so an Awake can already rely on
    // them.
    for (auto& s : services_) s->SceneLoaded(*scene_);
    for (GameObject* root : Snapshot(scene_->roots_)) Activate(*root);
    // Run here rather than at the next Step, so that the first frame's BeginFrame of the services
    // finds the scene's active components started.
    RunStarts();
    ReturnFreedMemory();
}

void Engine::UnloadScene(Scene& scene) {
    // Services are told while the scene's objects still exist, so they can let go of them in good
    // order.
    for (auto& s : services_) s->SceneUnloading(scene);
    // DestroyNow takes each root out of the list.
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.front());
    BumpStructure();
}

// ---- lifecycle --------------------------------------------------------------

void Engine::Attach(std::unique_ptr<GameObject> object, Scene& scene, GameObject* parent) {
    // The plain pointer is kept because ownership moves into the parent's or scene's list below.
    // Attach only places the object: it runs no hooks and leaves the active state alone, so
    // callers follow it with Activate, OnActivated or OnDeactivated where that state may change.
    GameObject* raw = object.get();
    // A child lives in its parent's scene, whichever scene was asked for: a
    // child of a kept object must not die with (or point into) the level.
    Scene* home = parent && parent->scene_ ? parent->scene_ : &scene;
    Walk(*raw, [&](GameObject& o) { o.scene_ = home; });
    raw->parent_ = parent;
    raw->transform().ParentChanged();
    if (parent)
        parent->children_.push_back(std::move(object));
    else
        home->roots_.push_back(std::move(object));
    BumpStructure();
}

void Engine::Activate(GameObject& root) {
    bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : true;
    root.UpdateActiveInHierarchy(parentActive);
    if (root.activeInHierarchy_) AwakeAndEnable(root);
}

void Engine::AwakeAndEnable(GameObject& root) {
    Walk(root, [&](GameObject& o) {
        // Counted by index because an Awake or OnEnable may add components and make the vector
        // move its storage. The component itself stays where it is, so the reference to it
        // survives that.
        for (size_t i = 0; i < o.components_.size(); ++i) {
            if (!o.activeInHierarchy_) return;  // a callback deactivated it
            Component& c = *o.components_[i];
            if (c.destroyed_) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            // Everything is tested again, since the Awake just run may have disabled the
            // component, deactivated the object or already caused OnEnable to run.
            if (c.enabled_ && !c.enabledCalled_ && o.activeInHierarchy_ && !c.destroyed_) {
                c.enabledCalled_ = true;
                c.OnEnable();
            }
            // A disabled component is queued too; RunStarts keeps it waiting until it is enabled
            // on an active object.
            QueueStart(c);
        }
    });
}

void Engine::OnActivated(GameObject& object) {
    object.UpdateActiveInHierarchy(object.parent_ ? object.parent_->activeInHierarchy_ : true);
    if (object.activeInHierarchy_) AwakeAndEnable(object);
}

void Engine::OnDeactivated(GameObject& object) {
    // Gathered before the state changes, because the walk skips objects that are already inactive.
    // The hooks run only after the whole subtree is marked inactive, so each OnDisable sees its
    // object as inactive.
    std::vector<Component*> disabling;
    Walk(object, [&](GameObject& o) {
        if (!o.activeInHierarchy_) return;
        for (auto& c : o.components_)
            if (c->enabledCalled_) disabling.push_back(c.get());
    });
    object.UpdateActiveInHierarchy(false);
    // The flag is read again because an earlier OnDisable in this loop may have disabled a later
    // component, which has then had its call.
    for (Component* c : disabling)
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    // Every routine below stops, disabled components' too; none can start
    // meanwhile, since the objects are already inactive.
    Walk(object, [&](GameObject& o) {
        for (auto& c : o.components_) routines_.StopAll(*c);
    });
}

void Engine::OnComponentEnabled(Component& c) {
    // Awake does not depend on the enabled flag: a component added while disabled wakes at once
    // through OnComponentAdded, and gets OnEnable only when it is switched on.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.enabledCalled_ && c.owner_->activeInHierarchy_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
    QueueStart(c);
}

void Engine::OnComponentDisabled(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
}

void Engine::OnComponentAdded(Component& c) {
    OnComponentEnabled(c);
}

void Engine::Reparent(GameObject& object, GameObject* newParent) {
    if (object.parent_ == newParent) return;
    // The walk starts at the new parent itself, so it also catches an object being made its own
    // parent. With A above B above C, moving A under C climbs C, B, A and is refused; otherwise
    // the three would form a ring that no root leads to.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == &object) {
            log_.Error("SetParent: " + object.path() + " cannot become its own descendant's child");
            return;
        }
    Scene* scene = object.scene_;
    auto& from = object.parent_ ? object.parent_->children_ : scene->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &object; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    // Read before the move for comparison afterwards. Hooks run only when the state really
    // changes: moving an object that is itself active from an inactive parent to the root gives
    // false, then true, and so OnActivated. Between two active parents nothing is called.
    bool wasActive = object.activeInHierarchy_;
    Scene* target = newParent ? newParent->scene_ : scene;
    if (!target) target = scene;
    Attach(std::move(owned), *target, newParent);
    if (!object.scene_) return;
    bool nowActive = (newParent ? newParent->activeInHierarchy_ : true) && object.activeSelf_;
    if (wasActive && !nowActive)
        OnDeactivated(object);
    else if (!wasActive && nowActive)
        OnActivated(object);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->scene_) return;
    if (object->parent_) {
        log_.Warning("DontDestroyOnLoad only works for root objects: " + object->path());
        return;
    }
    if (object->scene_ == persistent_.get()) return;
    auto& roots = object->scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == object; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    // Attach marks the whole subtree as belonging to the kept scene, which DoSceneLoad never
    // unloads. A root stays a root, so its active state holds and no hook has to run.
    Attach(std::move(owned), *persistent_, nullptr);
}

// ---- objects ----------------------------------------------------------------

GameObject* Engine::Instantiate(const Template& tpl, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return Instantiate(tpl.prototype(), position, rotation, parent);
}

GameObject* Engine::Instantiate(GameObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    // The copy is prepared in a fixed order: presets, attachment, position, and activation last.
    // Its Awake and OnEnable thus find the preset fields, the parent and the final place already
    // set. A preset that fails is logged and the copy is made all the same.
    std::unique_ptr<GameObject> copy = ObjectCloner::Clone(original, log_);
    copy->SetName(original.name() + "(Clone)");
    if (!original.scene())  // a template's prototype: presets apply to its copies
        copy->ForEachInHierarchy([&](GameObject& o) {
            for (auto& c : o.components())
                for (const FieldPreset& p : presets_) {
                    std::string why;
                    if (!SceneReader::ApplyPreset(*this, *c, p, why)) log_.Error(why);
                }
        });
    GameObject* raw = copy.get();
    // Without a parent the copy joins the current level, even when the original is a kept object.
    Attach(std::move(copy), *scene_, parent ? &parent->gameObject() : nullptr);
    raw->transform().SetPositionAndRotation(position, rotation);
    Activate(*raw);
    return raw;
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // Due in scaled time: a delay of 2 asked for at time 3 falls due at 5, and a time scale of
        // 0 holds it back. The life token lets RunDestroys drop the entry if the object is gone by
        // then, without touching the pointer.
        timedDestroys_.push_back({time_.time() + delay, object->lifeToken(), object, nullptr});
        return;
    }
    // A delay of 0 or less still does not delete here. The object is marked and queued, and it
    // lives until RunDestroys at the end of the frame.
    object->destroyPending_ = true;
    destroyObjects_.push_back(object);
}

void Engine::Destroy(Component* component, float delay) {
    if (!component) return;
    if (delay > 0) {
        timedDestroys_.push_back(
            {time_.time() + delay, component->lifeToken(), nullptr, component});
        return;
    }
    destroyComponents_.push_back(component);
}

void Engine::DestroyNow(GameObject& object) {
    // Disable and destroy the whole subtree, children after their parent.
    std::vector<GameObject*> all;
    Walk(object, [&](GameObject& o) { all.push_back(&o); });
    // Two passes, so that each OnDisable in the subtree runs before the first OnDestroy and can
    // still use its neighbours undestroyed.
    for (GameObject* o : all)
        for (auto& c : o->components_)
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
    for (GameObject* o : all)
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            // Marked before any callback, so a nested destroy of the same component passes over it
            // and StartRoutine refuses it from now on.
            c->destroyed_ = true;
            routines_.StopAll(*c);
            delayedCalls_.CancelAll(*c);
            // OnDestroy answers Awake: a component that never woke, such as one on an object that
            // was never active, gets neither.
            if (c->awoken_) c->OnDestroy();
        }
    // Takes ownership out of the list before the deletion, which happens when this method returns.
    // The list is thus already consistent when the destructors of the subtree run.
    std::unique_ptr<GameObject> owned;
    Scene* scene = object.scene_;
    auto& from = object.parent_ ? object.parent_->children_ : scene->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &object; });
    if (it != from.end()) {
        owned = std::move(*it);
        from.erase(it);
    }
    BumpStructure();
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    c.destroyed_ = true;
    routines_.StopAll(c);
    delayedCalls_.CancelAll(c);
    if (c.awoken_) c.OnDestroy();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    // Erasing the entry deletes the component, so c must not be used after this line.
    if (it != list.end()) list.erase(it);
    BumpStructure();
}

void Engine::RunDestroys() {
    // The index moves on only when an entry stays, because an erase brings the next one to the
    // same position. Entries that are due join the queues below and are destroyed in this same
    // call.
    for (size_t i = 0; i < timedDestroys_.size();) {
        TimedDestroy& t = timedDestroys_[i];
        if (t.alive.expired()) {
            timedDestroys_.erase(timedDestroys_.begin() + i);
        } else if (t.due <= time_.time()) {
            if (t.object)
                destroyObjects_.push_back(t.object);
            else
                destroyComponents_.push_back(t.component);
            timedDestroys_.erase(timedDestroys_.begin() + i);
        } else {
            ++i;
        }
    }
    // An OnDisable or OnDestroy may ask for more destroys. Each pass moves the queues out before
    // walking them, so new requests go to fresh lists and are handled by another pass within the
    // same frame.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& c : comps)
            if (c) DestroyComponentNow(*c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& o : objs)
            if (o) DestroyNow(*o);
    }
}

// The current level is searched first, so its object wins over a kept one that matches as well.
GameObject* Engine::FindObject(std::string_view path, bool activeOnly) const {
    if (GameObject* o = scene_->Find(path, activeOnly)) return o;
    return persistent_->Find(path, activeOnly);
}

GameObject* Engine::FindWithTag(std::string_view tag, bool activeOnly) const {
    if (GameObject* o = scene_->FindWithTag(tag, activeOnly)) return o;
    return persistent_->FindWithTag(tag, activeOnly);
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag, bool activeOnly) const {
    auto out = scene_->FindAllWithTag(tag, activeOnly);
    for (GameObject* o : persistent_->FindAllWithTag(tag, activeOnly)) out.push_back(o);
    return out;
}

// ---- frames -----------------------------------------------------------------

void Engine::QueueStart(Component& c) {
    // Once: activation and enabling come back here for a component that waits.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
}

void Engine::RunStarts() {
    // Starts may create objects whose Starts wait for the next frame.
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& p : batch) {
        Component* c = p.get();
        // Empty when the component was deleted while it waited for its Start.
        if (!c) continue;
        if (c->started_ || c->destroyed_) {
            c->startQueued_ = false;
            continue;
        }
        if (!c->enabled_ || !c->owner_->activeInHierarchy_) {
            // The queued flag stays set while it waits, which keeps QueueStart from adding the
            // component a second time.
            pendingStarts_.push_back(c);  // waits until enabled and active
            continue;
        }
        c->startQueued_ = false;
        c->started_ = true;
        c->Start();
    }
}

// Lists the level's components before the kept ones and sorts them by the per-frame hooks their
// type has. A component without type information goes into all three lists, since nothing tells
// which hooks it overrides; an unneeded call merely reaches the empty base hook.
void Engine::RebuildOrder() {
    order_.clear();
    for (Scene* s : {scene_.get(), persistent_.get()})
        s->ForEachObject([&](GameObject& o) {
            for (auto& c : o.components_) order_.push_back(c.get());
        });
    fixedOrder_.clear();
    updateOrder_.clear();
    lateOrder_.clear();
    for (Component* c : order_) {
        const TypeInfo* t = c->type_;
        if (!t || t->hasFixedUpdate) fixedOrder_.push_back(c);
        if (!t || t->hasUpdate) updateOrder_.push_back(c);
        if (!t || t->hasLateUpdate) lateOrder_.push_back(c);
    }
    orderVersion_ = structure_;
}

void Engine::RunPhase(void (Component::*hook)()) {
    if (orderVersion_ != structure_) RebuildOrder();
    // Most components (labels, pictures, colliders) have no per-frame hook: skip them.
    const std::vector<Component*>& order = hook == &Component::FixedUpdate  ? fixedOrder_
                                           : hook == &Component::Update     ? updateOrder_
                                           : hook == &Component::LateUpdate ? lateOrder_
                                                                            : order_;
    // Objects are only deleted at the end of a frame, so the snapshot stays
    // valid; components added during the phase are not started and wait anyway.
    const size_t n = order.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = order[i];
        // Tested right before each call, because a hook earlier in this phase may have disabled,
        // deactivated or destroyed this component.
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->owner_->activeInHierarchy_)
            (c->*hook)();
    }
}

void Engine::Step() {
    Step(options_.fixedFrameTime);
}

void Engine::Step(float unscaledDelta) {
    // The cap keeps a long stall from demanding a burst of fixed steps in one frame; a negative
    // delta counts as 0. At a time scale of 0, scaled time stands still and adds no fixed steps,
    // while Update still runs.
    float dt = std::clamp(unscaledDelta, 0.0f, Time::kMaxFrameTime);
    time_.unscaledDeltaTime_ = dt;
    time_.deltaTime_ = dt * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    time_.unscaledTime_ += dt;
    ++time_.frameCount_;

    input_.BeginFrame();
    RunStarts();
    for (auto& s : services_) s->BeginFrame();

    time_.fixedAccumulator_ += time_.deltaTime_;
    const double fixedDt = time_.fixedDeltaTime_;
    // Spends the saved-up time in whole steps and carries the rest over: with a step of 0.02, a
    // frame of 0.05 runs two steps and leaves 0.01. The small tolerance lets a sum that rounding
    // left just short of a step count as whole. A step length of 0 would never use up the time,
    // hence the first test.
    while (fixedDt > 0 && time_.fixedAccumulator_ + 1e-9 >= fixedDt) {
        time_.fixedAccumulator_ -= fixedDt;
        time_.fixedTime_ += fixedDt;
        time_.inFixedStep_ = true;
        RunPhase(&Component::FixedUpdate);
        // FixedUpdate hooks have run by now, so the services' step sees what they set. All
        // services finish FixedStep before the first AfterFixedStep, and fixed routines resume
        // after both.
        for (auto& s : services_) s->FixedStep(time_.fixedDeltaTime_);
        for (auto& s : services_) s->AfterFixedStep();
        routines_.TickFixed();
        time_.inFixedStep_ = false;
    }

    RunPhase(&Component::Update);
    delayedCalls_.RunDue(time_.time_);
    routines_.Tick();
    RunPhase(&Component::LateUpdate);
    for (auto& s : services_) s->LateFrame();
    if (!options_.headless)
        for (auto& s : services_) s->Render();
    // Destroys come before the scene load, so objects doomed in this frame are gone before the new
    // scene's callbacks run. Both wait until the phases are over, because RunPhase walks pointers
    // that a deletion would leave dangling.
    RunDestroys();
    ApplyPendingSceneLoad();
}

}  // namespace engine
