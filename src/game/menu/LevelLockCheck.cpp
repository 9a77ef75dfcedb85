/*
 * Maps a difficulty letter and a level to one of 33 overlay fields through tables of member
 * pointers, then walks them all once at the start and shows or hides each by its stored unlock
 * key. LevelSelectRules makes the decision; this code only finds the object and switches it.
 */
#include "game/menu/LevelLockCheck.h"

#include <array>

#include "game/menu/LevelSelectRules.h"
#include "game/menu/MainMenuDazoDudozav.h"
#include "game/state/LevelUnlocks.h"

namespace game {
namespace {
using Field = LevelLockCheck::Object LevelLockCheck::*;
using Row = std::array<Field, 11>;  // levels 2 to 12
using L = LevelLockCheck;

// Member pointers name a field without an object, so the tables can be constants shared by all
// instances. Order matters: position 0 is level 2 and position 10 is level 12.
constexpr Row kEasy{&L::ELockLevel2,  &L::ELockLevel3,  &L::ELockLevel4, &L::ELockLevel5,
                    &L::ELockLevel6,  &L::ELockLevel7,  &L::ELockLevel8, &L::ELockLevel9,
                    &L::ELockLevel10, &L::ELockLevel11, &L::ELockLevel12};
constexpr Row kMedium{&L::MLockLevel2,  &L::MLockLevel3,  &L::MLockLevel4, &L::MLockLevel5,
                      &L::MLockLevel6,  &L::MLockLevel7,  &L::MLockLevel8, &L::MLockLevel9,
                      &L::MLockLevel10, &L::MLockLevel11, &L::MLockLevel12};
constexpr Row kHard{&L::HLockLevel2,  &L::HLockLevel3,  &L::HLockLevel4, &L::HLockLevel5,
                    &L::HLockLevel6,  &L::HLockLevel7,  &L::HLockLevel8, &L::HLockLevel9,
                    &L::HLockLevel10, &L::HLockLevel11, &L::HLockLevel12};
}  // namespace

LevelLockCheck::Object* LevelLockCheck::Overlay(char letter, int level) {
    // This bound also protects the array index below, so kLastLevel may not exceed 12 unless the
    // rows grow with it.
    if (level < 2 || level > LevelUnlocks::kLastLevel) return nullptr;
    const Row* row = letter == 'E'   ? &kEasy
                     : letter == 'M' ? &kMedium
                     : letter == 'H' ? &kHard
                                     : nullptr;
    // For 'M' and 5 the row is kMedium and the index 3, which gives the address of MLockLevel5. An
    // unknown letter gives null.
    return row ? &(this->*(*row)[static_cast<size_t>(level - 2)]) : nullptr;
}

void LevelLockCheck::Start() {
    for (char letter : LevelUnlocks::kLetters)
        for (int level = 2; level <= LevelUnlocks::kLastLevel; ++level) {
            // The result is dereferenced unchecked, which relies on kLetters holding only letters
            // that Overlay knows.
            engine::GameObject* overlay = *Overlay(letter, level);
            // The first missing overlay ends the check, as with any missing scene object.
            if (!overlay) return;
            // Active means locked, so the overlay goes away once the key holds 1.
            overlay->SetActive(LevelSelectRules::LockShown(store(), letter, level));
        }
}

void LevelLockCheck::Describe(engine::TypeBuilder<LevelLockCheck>& c) {
    c.FIELD(mainMenu)
        .FIELD(ELockLevel2)
        .FIELD(ELockLevel3)
        .FIELD(ELockLevel4)
        .FIELD(ELockLevel5)
        .FIELD(ELockLevel6)
        .FIELD(ELockLevel7)
        .FIELD(ELockLevel8)
        .FIELD(ELockLevel9)
        .FIELD(ELockLevel10)
        .FIELD(ELockLevel11)
        .FIELD(ELockLevel12)
        .FIELD(MLockLevel2)
        .FIELD(MLockLevel3)
        .FIELD(MLockLevel4)
        .FIELD(MLockLevel5)
        .FIELD(MLockLevel6)
        .FIELD(MLockLevel7)
        .FIELD(MLockLevel8)
        .FIELD(MLockLevel9)
        .FIELD(MLockLevel10)
        .FIELD(MLockLevel11)
        .FIELD(MLockLevel12)
        .FIELD(HLockLevel2)
        .FIELD(HLockLevel3)
        .FIELD(HLockLevel4)
        .FIELD(HLockLevel5)
        .FIELD(HLockLevel6)
        .FIELD(HLockLevel7)
        .FIELD(HLockLevel8)
        .FIELD(HLockLevel9)
        .FIELD(HLockLevel10)
        .FIELD(HLockLevel11)
        .FIELD(HLockLevel12);
}

}  // namespace game
