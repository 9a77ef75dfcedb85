#include "app/UiScripting.h"

#include "app/ScriptRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace app {

void RegisterUiScripting(ScriptRegistry& r) {
    r.SetPointerLocator([](engine::Engine& e, engine::GameObject& o,
                           std::string& error) -> std::optional<engine::Vector2> {
        auto* events = e.service<engine::EventSystem>();
        if (!events) {
            error = "the engine has no UI event system";
            return std::nullopt;
        }
        // Without a rectangle the event system would point off screen and the click would
        // quietly hit nothing; a script wants to hear about that.
        if (!events->ScreenRectOf(o)) {
            error = "it has no RectTransform";
            return std::nullopt;
        }
        return events->ScreenCenterOf(o);
    });
}

}  // namespace app
