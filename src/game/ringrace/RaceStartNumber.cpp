/*
 * Runs a sequence driven by Counter: Update shows the picture for its value and schedules the
 * StartNumber method that raises it. Nothing moves until both StartBool and the manager's static
 * flag are true. From then on the pictures change after about 0, 2, 4 and 6 seconds, and the
 * object hides itself after about 8.
 */
#include "game/ringrace/RaceStartNumber.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/ringrace/GameManager.h"
#include "game/ringrace/RaceRankShow.h"

namespace game {
namespace {
constexpr float kStepTime = 2;
constexpr const char* kNextStep[] = {"StartNumber1", "StartNumber2", "StartNumber3",
                                     "StartNumber4"};
}  // namespace

void RaceStartNumber::Start() {
    RaceRankShowScript = engine().FindObjectOfType<RaceRankShow>();
}

void RaceStartNumber::Update() {
    if (!StartBool || !GameManager::RaceNumberStartBool) return;
    switch (Counter) {
        case 0:
            Show(NumerImg1);
            break;
        case 1:
            Show(NumerImg2);
            break;
        case 2:
            Show(NumerImg3);
            break;
        case 3:
            Show(GoImg);
            // Runs on every GO frame, which changes nothing after the first; without a
            // RaceRankShow the sequence still goes on.
            if (RaceRankShowScript) RaceRankShowScript->calculatePositions = true;
            break;
        case 4:
            gameObject().SetActive(false);
            return;
        default:
            return;
    }
    // Each step is scheduled once, however many frames it shows.
    if (scheduledStep_ != Counter) {
        // The field starts at -1, so step 0 counts as new and gets scheduled too.
        scheduledStep_ = Counter;
        // Counter is 0 to 3 here because the other cases have returned, so the index stays within
        // the four names.
        Invoke(kNextStep[Counter], kStepTime);
    }
}

void RaceStartNumber::Show(const Picture& picture) {
    if (ThisImage) ThisImage->sprite = picture;
}

void RaceStartNumber::StartNumber1() {
    Counter = 1;
}

void RaceStartNumber::StartNumber2() {
    Counter = 2;
}

void RaceStartNumber::StartNumber3() {
    Counter = 3;
}

void RaceStartNumber::StartNumber4() {
    Counter = 4;
}

// Update does not schedule this step: it hides the object itself once Counter is 4.
void RaceStartNumber::StartNumber5() {
    gameObject().SetActive(false);
    log().Info("Yesss " + std::to_string(Counter));
}

void RaceStartNumber::Describe(engine::TypeBuilder<RaceStartNumber>& c) {
    c.FIELD(NumerImg1)
        .FIELD(NumerImg2)
        .FIELD(NumerImg3)
        .FIELD(GoImg)
        .FIELD(ThisImage)
        .FIELD(StartBool)
        .FIELD(Counter)
        .FIELD(RaceRankShowScript)
        .METHOD(StartNumber1)
        .METHOD(StartNumber2)
        .METHOD(StartNumber3)
        .METHOD(StartNumber4)
        .METHOD(StartNumber5);
}

}  // namespace game
