#pragma once
// A headless engine with the small ring-race level of tests/scenes: the test
// makes the player's craft templates (one hull collider, or two side by side)
// and starts the level's manager with them, then moves craft by hand through
// the rings, gates and finish line (no craft falls: none has gravity).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../race/RaceTestKit.h"
#include "adsdk/AdNetwork.h"
#include "app/GameSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsPlugin.h"
#include "game/ringrace/CarPositioning.h"
#include "game/ringrace/GameManager.h"
#include "game/ringrace/checkpointa.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"

namespace ringtest {

using namespace engine;
using namespace game;
namespace K = game::StoreKeys;

class RingRaceTest : public racetest::RaceEngineTest {
  protected:
    RingRaceTest() { engine = app::CreateGameEngine({}); }

    /// A craft template tagged "Player" with a rigid body, the kit's controller, a
    /// route follower, a position counter with its label, and `hulls` box colliders.
    std::shared_ptr<Template> MakeCraft(const std::string& name, int hulls = 1) {
        auto root = std::make_unique<GameObject>(*engine, name);
        root->SetTag("Player");
        auto* body = root->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->mass = 300;
        root->AddComponent<kit::VehicleController>();
        root->AddComponent<checkpointa>()->DstanceFromPoint = 5;
        auto* position = root->AddComponent<CarPositioning>();
        for (int h = 0; h < hulls; ++h) {
            auto hull = std::make_unique<GameObject>(*engine, "Hull" + std::to_string(h));
            hull->SetTag("Player");
            hull->transform().SetLocalPosition({0.6f * static_cast<float>(h), 0, 0});
            hull->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
            root->AdoptDetached(std::move(hull));
        }
        auto label = std::make_unique<GameObject>(*engine, "Label");
        label->SetActive(false);
        label->AddComponent<RectTransform>();
        position->postionText = label->AddComponent<Text>();
        position->PosCanvas = label.get();
        root->AdoptDetached(std::move(label));
        return std::make_shared<Template>(std::move(root));
    }

    /// Loads the level; the manager waits until Begin.
    void LoadLevel() {
        ASSERT_TRUE(engine->LoadSceneFile(WR_SOURCE_DIR "/tests/scenes/ring_race_small.json"));
        engine->ApplyPendingSceneLoad();
        managerObject = engine->FindObject("Manager");
        ASSERT_NE(managerObject, nullptr);
        manager = managerObject->GetComponent<GameManager>();
        ASSERT_NE(manager, nullptr);
    }

    /// Gives the manager its craft (one plain craft by default) and starts it in the next frame.
    void Activate(std::vector<std::shared_ptr<Template>> crafts = {}) {
        if (crafts.empty()) crafts.push_back(MakeCraft("Craft"));
        manager->PlayerCars = std::move(crafts);
        AdsPlugin::ClearRecord(*engine);
        managerObject->SetActive(true);
        Frames(1);
    }
    /// Loads the level and starts it.
    void Begin(std::vector<std::shared_ptr<Template>> crafts = {}) {
        LoadLevel();
        Activate(std::move(crafts));
    }

    /// Runs to GO (17.5 s after the start) and a little past it.
    void RunToGo() { Run(17.6f); }

    GameObject* Find(const char* path) const { return engine->FindObject(path); }
    bool Shown(const char* path) const {
        GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeSelf();
    }
    std::string TextOf(const char* path) const {
        GameObject* o = Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->text : std::string();
    }
    /// Runs a button's click list and its code listeners, as a click does.
    void Click(const char* path) const {
        GameObject* o = Find(path);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        ASSERT_NE(b, nullptr) << path;
        b->onClick.Invoke();
    }
    GameObject* Player() const { return manager->CurrentPlayerVehicle; }

    /// Puts a craft at a spot and runs a few frames, so its colliders meet what is there.
    void Place(GameObject* craft, Vector3 at) {
        ASSERT_NE(craft, nullptr);
        craft->transform().SetPosition(at);
        Frames(3);
    }
    /// Puts a craft through the ring at `ring` (away first, so each pass is a fresh entry).
    void Through(GameObject* craft, const char* ring) {
        GameObject* r = Find(ring);
        ASSERT_NE(r, nullptr) << ring;
        Place(craft, r->transform().position() + Vector3{0, 0, -5});
        Place(craft, r->transform().position());
    }

    int AdCalls(const std::string& op) const {
        int n = 0;
        for (const adsdk::AdCall& call : AdsPlugin::Record(*engine)) n += call.op == op;
        return n;
    }
    AudioSystem& audio() const { return *engine->service<AudioSystem>(); }
    SettingsStore& store() const { return engine->store(); }

    GameObject* managerObject = nullptr;
    GameManager* manager = nullptr;
};

}  // namespace ringtest
