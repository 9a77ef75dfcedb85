#include "app/RenderCommands.h"

#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

// A script's window has the reference size the UI is laid out for unless --size
// says otherwise, and draws only for screenshots: game time stays the fixed
// frame time, so drawing every step would only cost time.
bool MakeRenderer(engine::Engine& e, int width, int height, std::string& error) {
    engine::WindowOptions o;
    o.width = width;
    o.height = height;
    o.title = "Wakerace script";
    o.resizable = false;
    o.vsync = false;
    o.drawEveryFrame = false;
    return engine::AddWindowRenderer(e, o, error) != nullptr;
}

void Screenshot(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    engine::Renderer* r = s.engine().service<engine::Renderer>();
    if (!r) throw ScriptError("screenshot needs a renderer: run the script with --render");
    const std::string file = s.ValueOf(a[0]);
    std::string error;
    if (!r->Screenshot(file, error)) throw ScriptError("screenshot: " + error);
}

}  // namespace

void RegisterRenderCommands(ScriptRegistry& r) {
    r.SetRendererFactory(MakeRenderer);
    r.AddCommand("screenshot", "screenshot FILE.png", Screenshot);
}

}  // namespace app
