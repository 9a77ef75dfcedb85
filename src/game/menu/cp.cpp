/*
 * Each handler passes its own setting name to MenuLinks::Open, so the addresses come from the
 * deployment settings and can change without touching this code.
 */
#include "game/menu/cp.h"

#include "game/menu/MenuLinks.h"

namespace game {

void cp::promoGameThree() {
    MenuLinks::Open(engine(), "PromoGameThreeUrl");
}
void cp::promoGameFour() {
    MenuLinks::Open(engine(), "PromoGameFourUrl");
}
void cp::promoGameFive() {
    MenuLinks::Open(engine(), "PromoGameFiveUrl");
}

void cp::Describe(engine::TypeBuilder<cp>& c) {
    c.METHOD(promoGameThree).METHOD(promoGameFour).METHOD(promoGameFive);
}

}  // namespace game
