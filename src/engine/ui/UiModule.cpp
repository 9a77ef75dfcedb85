#include "engine/ui/UiModule.h"

namespace engine {
void RegisterUiTypes() {}
void AddUiServices(Engine&) {}
}  // namespace engine
