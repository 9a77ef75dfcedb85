/*
 * Builds the registry by running each module's registration in a fixed order. The order matters
 * when two modules register the same words, because command and check lookups keep the first entry
 * of equal length.
 */
#include "app/ScriptModules.h"

#include "app/AdsChecks.h"
#include "app/AnimatorFields.h"
#include "app/AudioChecks.h"
#include "app/CheckCommands.h"
#include "app/InputCommands.h"
#include "app/KitCommands.h"
#include "app/LayoutChecks.h"
#include "app/PhysicsCommands.h"
#include "app/PrintCommands.h"
#include "app/RecordChecks.h"
#include "app/RenderCommands.h"
#include "app/RunCommands.h"
#include "app/ScriptRegistry.h"
#include "app/SetupCommands.h"
#include "app/TransformFields.h"
#include "app/UiScripting.h"
#include "app/ValueChecks.h"

namespace app {

void RegisterScriptModules(ScriptRegistry& r) {
    RegisterSetupCommands(r);
    RegisterRunCommands(r);
    RegisterPrintCommands(r);
    RegisterInputCommands(r);
    RegisterCheckCommands(r);
    RegisterValueChecks(r);
    RegisterRecordChecks(r);
    RegisterTransformFields(r);
    RegisterAnimatorFields(r);
    RegisterUiScripting(r);
    RegisterLayoutChecks(r);
    RegisterAudioChecks(r);
    RegisterAdsChecks(r);
    RegisterPhysicsCommands(r);
    RegisterKitCommands(r);
    RegisterRenderCommands(r);
}

const ScriptRegistry& DefaultScriptRegistry() {
    // The static is initialised once, on the first call. It is const from then on, so entry
    // pointers returned by its lookups stay valid while scripts run.
    static const ScriptRegistry registry = [] {
        ScriptRegistry r;
        RegisterScriptModules(r);
        return r;
    }();
    return registry;
}

}  // namespace app
