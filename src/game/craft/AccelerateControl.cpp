/*
 * Switches a craft between three drive positions by setting the pressed state of touch buttons and
 * showing one matching image. Awake finds the buttons and images by path, and the three public
 * operations each pass a position to Select, which does all the switching.
 */
#include "game/craft/AccelerateControl.h"

#include "engine/core/Engine.h"
#include "game/craft/ControllerButtons.h"

namespace game {
namespace {

// Gives null both when the path finds no object and when the object has no TouchButton.
kit::TouchButton* TouchButtonAt(engine::Engine& e, const char* path) {
    engine::GameObject* o = e.FindObject(path);
    return o ? o->GetComponent<kit::TouchButton>() : nullptr;
}

}  // namespace

void AccelerateControl::Awake() {
    gobgasbtn = TouchButtonAt(engine(), ControllerButtons::Gas);
    gobgReversebtn = TouchButtonAt(engine(), ControllerButtons::Brake);
    gobHandBrake = TouchButtonAt(engine(), ControllerButtons::Handbrake);
    FowradImageBtn = engine().FindObject(ControllerButtons::ForwardImage);
    ReverseImageBtn = engine().FindObject(ControllerButtons::ReverseImage);
    NeutralImageBtn = engine().FindObject(ControllerButtons::NeutralImage);
}

void AccelerateControl::Accelerator() {
    Select(Position::Forward);
}
void AccelerateControl::Reverse() {
    Select(Position::Reverse);
}
void AccelerateControl::Brake() {
    Select(Position::Neutral);
}

void AccelerateControl::Select(Position p) {
    struct Latch {
        kit::TouchButton* button;
        bool held;
    };
    // The buttons let go come before the one held, so the kit never finds two held (the
    // brake of Reverse is free before Forward takes the gas); then the images. The first
    // empty field ends the operation.
    Latch latches[3] = {{gobgasbtn, p == Position::Forward},
                        {gobgReversebtn, p == Position::Reverse},
                        {gobHandBrake, p == Position::Neutral}};
    // The first pass releases and the second presses. For Forward, pass one clears gobgReversebtn
    // and gobHandBrake, then pass two sets gobgasbtn.
    for (bool holding : {false, true})
        for (const Latch& l : latches) {
            if (l.held != holding) continue;
            // Leaves the whole method, not just the loop, and keeps what was already done. With
            // Forward and no gobHandBrake, the brake is released but the gas isn't pressed and the
            // images don't change.
            if (!l.button) return;
            l.button->pressing = holding;
        }
    for (auto [image, shown] : {std::pair{FowradImageBtn.get(), p == Position::Forward},
                                std::pair{ReverseImageBtn.get(), p == Position::Reverse},
                                std::pair{NeutralImageBtn.get(), p == Position::Neutral}}) {
        // Images before the empty one have already been switched; those after it keep their state.
        if (!image) return;
        image->SetActive(shown);
    }
}

void AccelerateControl::Describe(engine::TypeBuilder<AccelerateControl>& c) {
    c.FIELD(gobgasbtn)
        .FIELD(gobgReversebtn)
        .FIELD(gobHandBrake)
        .FIELD(FowradImageBtn)
        .FIELD(ReverseImageBtn)
        .FIELD(NeutralImageBtn)
        .METHOD(Accelerator)
        .METHOD(Reverse)
        .METHOD(Brake);
}

}  // namespace game
