/*
 * Measures where the active UI lies on the screen and reports what overlaps, leaves the screen or
 * holds text that does not fit. FindLayoutProblems has Collect walk each root and fill one list of
 * screen rectangles, in which a label is merged into the widget that owns it; the list is then
 * tested against the screen edges and pair by pair. Obstacles are collected last into the same
 * list, marked so that they count only against the roots' widgets. The layout check joins the
 * problems into one text and compares that; the screen command sets the size all of this is
 * measured against.
 */
#include "app/LayoutChecks.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "app/Comparison.h"
#include "app/Expectations.h"
#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

constexpr float kSlack = 1;  // pixels: touching edges and rounding are no overlap

// One rectangle to judge: a selectable grown by its labels, or a text that has no collected widget
// as its owner.
struct Widget {
    GameObject* object;
    Rect screen;
    bool obstacle = false;  // only its overlaps with the others count
};

// An object holds itself too, so a widget collected twice through nested roots does not overlap
// itself.
bool Holds(const GameObject& outer, const GameObject* inner) {
    for (; inner; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

// A selectable that is switched off is no widget; its label then goes to a widget further up or
// stands alone.
bool IsWidget(const GameObject& o) {
    auto* s = o.GetComponent<engine::Selectable>();
    return s && s->isActiveAndEnabled();
}

const GameObject* WidgetAtOrAbove(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (IsWidget(*p)) return p;
    return nullptr;
}

// The result also covers the gap between the two, so a button and the caption below it claim the
// strip in between.
Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMax(
        {std::min(a.x, b.x), std::min(a.y, b.y)},
        {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

// The shared span on an axis runs from the larger start to the smaller end, and is negative when
// the two are apart. Both spans must exceed the slack: 0 to 100 and 99.5 to 200 share 0.5, which
// is no overlap.
bool Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

// What a label covers on screen, and whether its text fits its rectangle.
Rect TextCover(const engine::Text& label, const engine::UiFrame& frame, const engine::Font* font,
               std::vector<std::string>& problems) {
    // The mapping at the end uses only two corners, which relies on an upright frame. Otherwise,
    // or without a font, the whole rectangle counts and the fit is not tested.
    if (!font || !frame.upright()) return frame.screenRect();
    engine::TextStyle style;
    style.fontSize = static_cast<float>(label.fontSize);
    style.alignment = label.alignment;
    style.wrap = label.wrapping;
    style.width = frame.rect.width;
    style.height = frame.rect.height;
    const engine::TextBlock block =
        engine::TextLayout::Layout(*font, engine::DecodeUtf8(label.text), style);
    // Height gets more room than width: at font size 40 a block may be 11 taller than its
    // rectangle, 10 for the quarter of the size and 1 of slack.
    if (block.width > style.width + kSlack ||
        block.height > style.height + style.fontSize * 0.25f + kSlack)
        problems.push_back(label.gameObject().path() + ": the text does not fit");
    // The block's rectangle is relative to the label's own minimum corner, so that corner is added
    // before mapping to the screen.
    const Rect r = engine::TextLayout::BlockRect(block, style);
    return Rect::MinMax(frame.ToScreen(frame.rect.min() + r.min()),
                        frame.ToScreen(frame.rect.min() + r.max()));
}

}  // namespace

namespace {

// The widgets below a root; the problems of their texts go to `problems`.
void Collect(GameObject& root, const engine::Font* font, bool obstacle,
             std::vector<Widget>& widgets, std::vector<std::string>& problems) {
    root.ForEachInHierarchy([&](GameObject& o) {
        if (!o.activeInHierarchy() || !o.GetComponent<engine::RectTransform>()) return;
        const engine::UiFrame frame = engine::RectTransform::FrameOf(o);
        // Added before the label is looked at, so a text on the widget's own object finds its
        // entry in the search below.
        if (IsWidget(o)) widgets.push_back({&o, frame.screenRect(), obstacle});
        auto* label = o.GetComponent<engine::Text>();
        if (!label || !label->isActiveAndEnabled() || label->text.empty()) return;
        const Rect cover = TextCover(*label, frame, font, problems);
        // A widget's own labels are part of it, also where they reach out of it (a caption).
        const GameObject* owner = WidgetAtOrAbove(o);
        // The owner can be absent from the list when it lies above the root; the label then gets
        // its own entry. The search also relies on the walk reaching a parent before its children.
        auto it = std::find_if(widgets.begin(), widgets.end(),
                               [&](const Widget& w) { return w.object == owner; });
        if (!owner || it == widgets.end())
            widgets.push_back({&o, cover, obstacle});
        else
            it->screen = Union(it->screen, cover);
    });
}

}  // namespace

std::vector<std::string> FindLayoutProblems(const std::vector<GameObject*>& roots,
                                            const engine::Font* font,
                                            const std::vector<GameObject*>& obstacles) {
    std::vector<std::string> problems;
    std::vector<Widget> widgets;
    // The engine is taken from the first root below, so an empty list must leave here, whatever
    // the obstacles.
    if (roots.empty()) return problems;
    for (GameObject* root : roots) Collect(*root, font, false, widgets, problems);
    std::vector<std::string> ignored;  // an obstacle's own layout is not judged
    for (GameObject* obstacle : obstacles) Collect(*obstacle, font, true, widgets, ignored);
    engine::Engine& engine = roots.front()->engine();
    const Rect screen{0, 0, static_cast<float>(engine.input().screenWidth()),
                      static_cast<float>(engine.input().screenHeight())};
    for (const Widget& w : widgets) {
        // An edge may be passed by the slack: on a screen 1280 wide, a right edge at 1281 is
        // accepted and one at 1281.5 is not.
        const bool outside = w.screen.x < screen.x - kSlack || w.screen.y < screen.y - kSlack ||
                             w.screen.x + w.screen.width > screen.width + kSlack ||
                             w.screen.y + w.screen.height > screen.height + kSlack;
        if (outside && !w.obstacle) problems.push_back(w.object->path() + " is off screen");
    }
    // Starting j after i judges each pair once. As obstacles come last in the list, the roots'
    // widget is the one named first.
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j) {
            const Widget &a = widgets[i], &b = widgets[j];
            if (a.obstacle && b.obstacle) continue;
            // A widget nested in another shares its screen area by construction, so such a pair is
            // passed over.
            if (Holds(*a.object, b.object) || Holds(*b.object, a.object)) continue;
            if (Overlap(a.screen, b.screen))
                problems.push_back(a.object->path() + " overlaps " + b.object->path());
        }
    return problems;
}

namespace {

// The game's font, read once per run: about 30 ms, and every check needs it.
const engine::Font* GameFont(engine::Engine& e) {
    // The first call's asset directory decides the font for the whole process. A null result is
    // kept as well, and the opening is not tried again.
    static const std::unique_ptr<engine::Font> font = [&] {
        std::string ignored;
        return engine::Font::OpenDefault(e.options().assetsDir, ignored);
    }();
    return font.get();
}

void Screen(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    const std::string text = s.ValueOf(a[0]);
    int w = 0, h = 0;
    // Splits at the first x, so `10x20x30` leaves `20x30` as the height, which `read` refuses.
    const size_t x = text.find('x');
    auto read = [](std::string_view v, int& out) {
        // from_chars stops at the first character it cannot use, so the end is compared too:
        // `1080p` fails, as do 0 and negative numbers.
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
        return ec == std::errc() && end == v.data() + v.size() && out > 0;
    };
    if (x == std::string::npos || !read(std::string_view(text).substr(0, x), w) ||
        !read(std::string_view(text).substr(x + 1), h))
        throw ScriptError("screen needs WxH, e.g. 2340x1080, got \"" + text + "\"");
    // A window keeps its size; the renderer would set the screen back at the next frame.
    if (s.engine().service<engine::Renderer>())
        throw ScriptError("under --render the screen is the window: give its size with --size");
    s.engine().input().SetScreenSize(w, h);
}

// The designators run up to the operator, those after "with" being obstacles; a missing
// object makes the check fail on null.
CheckOutcome Layout(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(3);
    // The first unquoted word that parses as an operator ends the designators. With none, `op`
    // reaches the word count and the test below reports it.
    size_t op = 0;
    while (op < a.size() && (a[op].quoted || !Comparison::ParseOp(a.text(op)))) ++op;
    if (op == 0 || op + 1 >= a.size()) a.Fail("missing designator, operator or value");
    std::vector<GameObject*> roots, obstacles;
    std::string subject = "layout";
    bool missing = false, with = false;
    for (size_t i = 0; i < op; ++i) {
        subject += " " + a.text(i);
        if (a[i].Is("with")) {
            if (with || roots.empty() || i + 1 == op) a.Fail("with stands between two designators");
            with = true;
            continue;
        }
        GameObject* root = s.Resolve(a.text(i)).AsObject();
        // The loop goes on after a missing object, so that the subject still names the designators
        // that follow. A missing obstacle counts like a missing root.
        missing = missing || !root;
        if (root) (with ? obstacles : roots).push_back(root);
    }
    Observed found = Observed::Null();
    if (!missing) {
        std::string joined;
        for (const std::string& p : FindLayoutProblems(roots, GameFont(s.engine()), obstacles))
            joined += (joined.empty() ? "" : "; ") + p;
        found = Observed::Text(joined);
    }
    return Expectations::Judge(subject, found, Expectations::Read(s, a, op));
}

CheckOutcome ScreenSize(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(2);
    const engine::Input& in = s.engine().input();
    // The size is written in the form the screen command takes, so one text serves both to set and
    // to expect it.
    return Expectations::Judge(
        "screen",
        Observed::Text(std::to_string(in.screenWidth()) + "x" + std::to_string(in.screenHeight())),
        Expectations::Read(s, a, 0));
}

}  // namespace

void RegisterLayoutChecks(ScriptRegistry& r) {
    r.AddCommand("screen", "screen WxH", Screen);
    r.AddCheck("screen", "expect screen == WxH", ScreenSize);
    r.AddCheck("layout", "expect layout DESIGNATOR... [with DESIGNATOR...] == \"\"", Layout);
}

}  // namespace app
