#pragma once
// A headless engine with water and the kit's craft templates, run in frames.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Template.h"
#include "kit/KitControls.h"
#include "kit/VehicleController.h"
#include "kit/VehicleSettings.h"

namespace kittest {

using namespace engine;
using namespace kit;

/// A game engine with no build and a square of water, its surface at height 0.
inline std::unique_ptr<Engine> EngineOnWater(float waterSize = 2000) {
    EngineOptions o;
    o.build = "";
    auto e = app::CreateGameEngine(o);
    GameObject* water = e->scene().CreateObject("Water");
    water->SetLayer(Layers::kWater);
    water->transform().SetPosition({0, -0.5f, 0});
    water->AddComponent<BoxCollider>()->size = {waterSize, 1, waterSize};
    return e;
}

class KitTest : public ::testing::Test {
  protected:
    KitTest() : engine(EngineOnWater()) {}

    /// A copy of a craft template at a spot, facing +z.
    GameObject* Craft(const std::string& resource, Vector3 at = {0, 0.3f, 0}) {
        auto t = engine->resources().Load<Template>(resource);
        if (!t) {
            ADD_FAILURE() << "no template " << resource;
            return nullptr;
        }
        return engine->Instantiate(*t, at, Quaternion::identity());
    }
    static VehicleController& Controller(GameObject* craft) {
        return *craft->GetComponent<VehicleController>();
    }
    static Rigidbody& Body(GameObject* craft) { return *craft->GetComponent<Rigidbody>(); }
    /// Game seconds at 60 frames a second.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) engine->Step();
    }
    KitControls& controls() { return *KitControls::Of(*engine); }
    bool LogHas(const std::string& text) const {
        for (auto& l : engine->log().lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace kittest
