/*
 * Script commands that feed vehicle input and switch settings of the kit, with checks that read
 * two of those settings back. A handler tests its word count, parses its argument, and then writes
 * to the engine's input, to KitControls or to static state of the kit. For the two boolean
 * settings the command and the check are built on the same address, so a check sees what the
 * command wrote.
 */
#include "app/KitCommands.h"

#include <cmath>
#include <limits>

#include "app/Expectations.h"
#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "app/ScriptValues.h"
#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "kit/KitControls.h"
#include "kit/VehicleController.h"
#include "kit/VehicleSettings.h"

namespace app {
namespace {

float Number(const ScriptArgs& a, size_t i) {
    auto v = engine::Format::ParseDouble(a.text(i));
    // The range is tested before the cast because a double beyond float's range has no defined
    // float value: 1e39 is finite as a double, yet is refused here.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max())
        a.Fail("expected a number, got \"" + a.text(i) + "\"");
    return static_cast<float>(*v);
}

void Axis(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    s.engine().input().SetAxis(a.text(0), Number(a, 1));
}

void Tilt(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    // Starts from the current acceleration so that y and z keep their values.
    engine::Vector3 g = s.engine().input().acceleration();
    g.x = Number(a, 0);
    s.engine().input().SetAcceleration(g);
}

void Steer(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    float v = Number(a, 0);
    // Number has already refused NaN, which would slip through both comparisons.
    if (v < -1 || v > 1) a.Fail("the steering input goes from -1 to 1");
    kit::KitControls* k = kit::KitControls::Of(s.engine());
    if (!k) throw ScriptError("this build has no vehicle kit");
    k->HoldSteer(v);
}

void FastForward(ScriptSession&, const ScriptArgs& a) {
    a.RequireCount(1);
    if (a.text(0) == "auto")
        kit::VehicleController::HoldFastForward(std::nullopt);
    else
        kit::VehicleController::HoldFastForward(ScriptValues::Bool(a, 0));
}

// The lambda keeps the pointer, so the flag must outlive the registered command; the callers pass
// static members.
ScriptRegistry::CommandFn SetFlag(bool* flag) {
    return [flag](ScriptSession&, const ScriptArgs& a) {
        a.RequireCount(1);
        *flag = ScriptValues::Bool(a, 0);
    };
}

// Both pointers are kept, so `subject` needs a lasting string such as a literal. The flag is read
// when the check runs, not when it is registered.
ScriptRegistry::CheckFn FlagCheck(const char* subject, const bool* flag) {
    return [subject, flag](ScriptSession& s, const ScriptArgs& a) {
        a.RequireAtLeast(2);
        return Expectations::Judge(subject, Observed::Bool(*flag), Expectations::Read(s, a, 0));
    };
}

}  // namespace

void RegisterKitCommands(ScriptRegistry& r) {
    r.AddCommand("axis", "axis NAME VALUE", Axis);
    r.AddCommand("tilt", "tilt X", Tilt);
    r.AddCommand("steer", "steer VALUE (-1 to 1, 0 releases)", Steer);
    r.AddCommand("kit steeringwheel", "kit steeringwheel true|false",
                 SetFlag(&kit::VehicleSettings::useSteeringWheel));
    r.AddCommand("kit accelerometer", "kit accelerometer true|false",
                 SetFlag(&kit::VehicleSettings::useAccelerometer));
    r.AddCommand("kit fastforward", "kit fastforward true|false|auto", FastForward);
    r.AddCheck("kit steeringwheel", "expect kit steeringwheel == true|false",
               FlagCheck("kit steeringwheel", &kit::VehicleSettings::useSteeringWheel));
    r.AddCheck("kit accelerometer", "expect kit accelerometer == true|false",
               FlagCheck("kit accelerometer", &kit::VehicleSettings::useAccelerometer));
}

}  // namespace app
