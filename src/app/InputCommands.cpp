#include "app/InputCommands.h"

#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace app {
namespace {

using engine::PointerEvent;

engine::Vector2 CentreOf(ScriptSession& s, engine::GameObject& o) {
    const auto& locate = s.registry().pointerLocator();
    if (!locate)
        throw ScriptError("pointer commands need the UI event system, which is not in this build");
    std::string error;
    auto at = locate(s.engine(), o, error);
    if (!at) throw ScriptError("cannot point at " + o.path() + ": " + error);
    return *at;
}

void QueuePointer(ScriptSession& s, PointerEvent::Type type, int id, engine::Vector2 at) {
    s.engine().input().QueuePointer({type, id, at});
}

// Down and up go into the same frame, which then runs: the UI routes both in order, so the
// click has happened when the next command runs and no more than one frame has passed.
void Click(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    engine::GameObject& o = s.RequireObject(a[0]);
    const engine::Vector2 at = CentreOf(s, o);
    const int id = s.NewPointerId();
    QueuePointer(s, PointerEvent::Type::Down, id, at);
    QueuePointer(s, PointerEvent::Type::Up, id, at);
    s.RunFrames(1);
}

// Press and release only queue, as `key down` does: they take effect in the next frame run.
void Press(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    engine::GameObject& o = s.RequireObject(a[0]);
    const engine::Vector2 at = CentreOf(s, o);
    const int id = s.NewPointerId();
    s.RememberPress(o, id);
    QueuePointer(s, PointerEvent::Type::Down, id, at);
}

void Release(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    engine::GameObject& o = s.RequireObject(a[0]);
    QueuePointer(s, PointerEvent::Type::Up, s.TakePress(o), CentreOf(s, o));
}

void KeyTap(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    s.engine().input().QueueKey(a.text(0), true);
    s.RunFrames(1);
    s.engine().input().QueueKey(a.text(0), false);
}

// An input field is written through its own `SetText` when it has one (so its listeners
// hear of it), else through its `text` field.
void Type(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    const engine::TypeInfo* field = engine::TypeRegistry::Global().Find("InputField");
    if (!field) throw ScriptError("type needs the InputField widget, which is not in this build");
    engine::Component* c = s.Resolve(a.text(0)).AsComponent();
    if (!c || !field->isInstance(c)) c = s.RequireObject(a[0]).GetComponent(*field);
    if (!c) throw ScriptError("\"" + a.text(0) + "\" has no InputField");
    const std::string text = s.ValueOf(a[1]);
    if (const engine::MethodInfo* m = field->FindMethod("SetText");
        m && m->params.size() == 1 && m->params[0]->kind == engine::Kind::String) {
        engine::Value arg = text;
        m->call(*c, std::span<const engine::Value>(&arg, 1));
        return;
    }
    const engine::FieldInfo* f = field->FindField("text");
    if (!f || f->type->kind != engine::Kind::String)
        throw ScriptError("InputField has no text field");
    *static_cast<std::string*>(f->locate(field->self(c))) = text;
}

}  // namespace

void RegisterInputCommands(ScriptRegistry& r) {
    r.AddCommand("click", "click DESIGNATOR", Click);
    r.AddCommand("press", "press DESIGNATOR", Press);
    r.AddCommand("release", "release DESIGNATOR", Release);
    r.AddCommand("key down", "key down NAME", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(1);
        s.engine().input().QueueKey(a.text(0), true);
    });
    r.AddCommand("key up", "key up NAME", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(1);
        s.engine().input().QueueKey(a.text(0), false);
    });
    r.AddCommand("key tap", "key tap NAME", KeyTap);
    r.AddCommand("type", "type DESIGNATOR TEXT", Type);
}

}  // namespace app
