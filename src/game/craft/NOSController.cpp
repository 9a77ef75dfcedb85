/*
 * Runs a nitro boost from a gauge held in an image's fill amount. After two delayed set-up steps,
 * a press on a full gauge sets NosBool and FillBool; the next Update gives one push and lights the
 * flames, then drains the gauge frame by frame. An empty gauge puts out the flames and starts
 * refilling.
 */
#include "game/craft/NOSController.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/craft/ControllerButtons.h"
#include "game/race/RaceManager.h"

namespace game {
namespace {

constexpr float kInitialiseDelay = 3.5f;
constexpr float kWireDelay = 0.5f;
constexpr float kBoost = 25.0f;
constexpr float kChargePerSecond = 0.15f;

}  // namespace

void NOSController::Awake() {
    RaceManagerScript = engine().FindObjectOfType<RaceManager>();
    NOSBtn = engine().FindObject(ControllerButtons::Nitro);
    NosImage = NOSBtn ? NOSBtn->GetComponent<engine::Image>() : nullptr;
}

void NOSController::Start() {
    Invoke("Initialise", kInitialiseDelay);
}

void NOSController::Initialise() {
    CurrentPlayerVehicle = engine().FindWithTag("Player");
    carFlames = engine().FindWithTag("nos");
    // Runs about 4 s after Start (3.5 + 0.5) and relies on carFlames having been looked up here.
    Invoke("InitialiseNos", kWireDelay);
}

void NOSController::InitialiseNos() {
    if (engine::Button* button = NOSBtn ? NOSBtn->GetComponent<engine::Button>() : nullptr) {
        // The button may outlive this component: the handler checks that it still exists.
        engine::Ptr<NOSController> self(this);
        button->onClick.AddListener([self] {
            if (self) self->NOSbtnPressed();
        });
    }
    if (carFlames) carFlames->SetActive(false);
}

void NOSController::NOSbtnPressed() {
    if (!RaceManagerScript || !RaceManagerScript->raceStarted) return;
    // FillBool stays true while the gauge drains, so a press counts only when the gauge is full
    // and no boost is running.
    if (FillBool || !NosImage || NosImage->fillAmount() < 1) return;
    NosBool = true;
    FillBool = true;
}

void NOSController::Update() {
    if (NosBool) Boost();
    Charge(time().deltaTime());
}

void NOSController::Boost() {
    // Cleared first, so one press gives at most one push, even when the vehicle or its body is
    // missing.
    NosBool = false;
    if (carFlames) carFlames->SetActive(true);
    if (!CurrentPlayerVehicle) return;
    if (auto* body = CurrentPlayerVehicle->GetComponent<engine::Rigidbody>())
        body->AddForce(CurrentPlayerVehicle->transform().forward() * kBoost,
                       engine::ForceMode::VelocityChange);
}

void NOSController::Charge(float deltaTime) {
    engine::Image* image = NosImage.get();
    if (!image) return;
    // At 0.15 per second a full gauge drains in about 6.7 s (1 / 0.15), and refilling from empty
    // takes as long.
    float step = deltaTime * kChargePerSecond;
    if (!FillBool) {
        image->SetFillAmount(image->fillAmount() + step);
        return;
    }
    image->SetFillAmount(image->fillAmount() - step);
    // The only place FillBool returns to false: until the gauge is empty, it can't refill and the
    // flames aren't put out here.
    if (image->fillAmount() <= 0) {
        FillBool = false;
        if (carFlames) carFlames->SetActive(false);
    }
}

void NOSController::Describe(engine::TypeBuilder<NOSController>& c) {
    c.FIELD(carFlames)
        .FIELD(CurrentPlayerVehicle)
        .FIELD(NOSBtn)
        .FIELD(NosImage)
        .FIELD(NosBool)
        .FIELD(FillBool)
        .FIELD(RaceManagerScript)
        .METHOD(NOSbtnPressed)
        .METHOD(Initialise)
        .METHOD(InitialiseNos);
}

}  // namespace game
