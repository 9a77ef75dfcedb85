#include "kit/KitModule.h"

namespace kit {
void RegisterKitTypes() {}
void AddKitServices(engine::Engine&) {}
}  // namespace kit
