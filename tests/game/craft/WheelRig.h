#pragma once
// Bare wheeled bodies for the wheel components: a body held upright on wheel
// colliders, with the kit's controller switched off so its speed stays as set.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "kit/VehicleController.h"

namespace stunttest {

struct WheelRig {
    engine::Rigidbody* body = nullptr;
    kit::VehicleController* vehicle = nullptr;
    std::vector<engine::WheelCollider*> wheels;

    /// A body at `at` on wheels at the given offsets (in its own axes).
    static WheelRig Make(engine::Engine& e, engine::Vector3 at,
                         const std::vector<engine::Vector3>& wheelsAt) {
        WheelRig r;
        engine::GameObject* o = e.scene().CreateObject("Rig");
        o->transform().SetPosition(at);
        r.body = o->AddComponent<engine::Rigidbody>();
        r.body->mass = 100.0f * static_cast<float>(wheelsAt.size());
        r.body->drag = 0.05f;
        r.body->constraints = engine::RigidbodyConstraints::FreezeRotation;
        r.vehicle = o->AddComponent<kit::VehicleController>();
        r.vehicle->SetEnabled(false);
        for (size_t i = 0; i < wheelsAt.size(); ++i) {
            engine::GameObject* w = e.scene().CreateObject("Wheel" + std::to_string(i), o);
            w->transform().SetLocalPosition(wheelsAt[i]);
            auto* wc = w->AddComponent<engine::WheelCollider>();
            wc->radius = 0.35f;
            wc->suspensionDistance = 0.3f;
            r.wheels.push_back(wc);
        }
        return r;
    }
    /// Puts the rig there at rest; in the air it floats (no gravity).
    void Place(engine::Vector3 at, bool floating) {
        body->transform().SetPosition(at);
        body->StopMotion();
        body->useGravity = !floating;
    }
};

}  // namespace stunttest
