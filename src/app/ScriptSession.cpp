/*
 * Runs one script's text against one engine, line by line. RunText splits a line into words, and
 * Execute finds the command and calls it with the words left over. The command then comes back to
 * the session to step frames, resolve designators, substitute `$` and `%` values, or evaluate and
 * record checks. Line number, kept values and frame count belong to the session, while the tally
 * is the caller's. An exception ends the script at its line; a failed check is counted and the
 * script goes on.
 */
#include "app/ScriptSession.h"

#include <cctype>
#include <cmath>

#include "app/ScriptError.h"
#include "engine/core/Engine.h"
#include "engine/math/Format.h"

namespace app {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// The resolver is built from `*engine_`, so `engine_` must be declared before `resolver_`: members
// are initialised in declaration order, not in the order of this list.
ScriptSession::ScriptSession(std::unique_ptr<engine::Engine> engine, const ScriptRegistry& registry,
                             Setup setup, ScriptTally& tally, std::ostream& out, std::ostream& err)
    : engine_(std::move(engine)),
      registry_(registry),
      setup_(std::move(setup)),
      tally_(tally),
      out_(out),
      err_(err),
      resolver_(*engine_, registry_) {}

// Defined here, where Engine is a complete type, as the unique_ptr needs in order to delete it.
ScriptSession::~ScriptSession() = default;

// Returns false at the first line that throws, and the lines after it do not run.
bool ScriptSession::RunText(std::string_view text) {
    // Commands receive spans into this vector, and Split clears it for the next line, so a handler
    // must not hold on to its arguments.
    std::vector<ScriptWord> words;
    line_ = 0;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // A last line without a newline ends at the text's size, which sets `pos` to size + 1 and
    // stops the loop. Text that ends in a newline gives one more empty line, skipped as blank.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view lineText = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_;
        if (ScriptLexer::IsBlankOrComment(lineText)) continue;
        if (setup_.verbose) err_ << setup_.displayName << ":" << line_ << ": " << lineText << "\n";
        try {
            std::string error;
            if (!ScriptLexer::Split(lineText, words, error)) throw ScriptError(error);
            Execute(words);
        } catch (const ScriptError& e) {
            // ScriptError is itself a std::exception, so this handler must come first or script
            // mistakes would be reported as game failures.
            err_ << setup_.displayName << ":" << line_ << ": " << e.what() << "\n";
            tally_.error = true;
            return false;
        } catch (const std::exception& e) {
            // Game code that throws must not take the whole run down.
            err_ << setup_.displayName << ":" << line_ << ": the game failed: " << e.what() << "\n";
            tally_.error = true;
            return false;
        }
    }
    return true;
}

void ScriptSession::Execute(std::span<const ScriptWord> words) {
    if (words.empty()) return;
    const ScriptRegistry::Entry* entry = registry_.FindCommand(words);
    if (!entry) {
        // A registered form outranks the list of planned words: a misspelt form of a
        // command that exists is shown its usage, not told the command is missing.
        std::string usages = words[0].quoted ? "" : registry_.UsagesOf(words[0].text);
        if (!usages.empty())
            throw ScriptError("bad form of " + Quoted(words[0].text) + " (usage: " + usages + ")");
        if (!words[0].quoted && ScriptRegistry::IsPlannedCommand(words[0].text))
            throw ScriptError("\"" + words[0].text + "\" is not available in this build");
        throw ScriptError("unknown command " + Quoted(words[0].text));
    }
    // The command's own words are cut off: `store set int x 1` passes on `x 1`, so index 0 is the
    // first real argument.
    entry->command(*this, ScriptArgs(words.subspan(entry->words.size()), entry->usage));
}

// The budget is tested before each step and counts frames over the whole session: with a budget of
// 100, frame 100 runs and the next one throws. If `n` is zero or less, nothing runs and nothing is
// tested.
void ScriptSession::RunFrames(long long n) {
    for (long long i = 0; i < n; ++i) {
        if (setup_.frameBudget > 0 && framesRun_ >= setup_.frameBudget)
            throw ScriptError("the script's budget of " + std::to_string(setup_.frameBudget) +
                              " frames is spent");
        engine_->Step(frameTime_);
        ++framesRun_;
    }
}

Target ScriptSession::Resolve(std::string_view designator, bool forWrite) {
    return resolver_.Resolve(designator, forWrite);
}

engine::GameObject& ScriptSession::RequireObject(const ScriptWord& word) {
    Target t = Resolve(word.text);
    if (engine::GameObject* o = t.AsObject()) return *o;
    // The form is tested before the slot's type is read. A reference field that yields no object
    // is not called a value; it gets the message below, with the resolver's reason if there is
    // one.
    if (t.form == Target::Form::Value && t.slot.type->kind != engine::Kind::ObjectRef &&
        t.slot.type->kind != engine::Kind::ComponentRef)
        throw ScriptError(Quoted(word.text) + " is a value, not an object");
    throw ScriptError(Quoted(word.text) + " yields no object" +
                      (t.why.empty() ? std::string() : " (" + t.why + ")"));
}

engine::Component& ScriptSession::RequireComponent(const ScriptWord& word) {
    Target t = Resolve(word.text);
    if (engine::Component* c = t.AsComponent()) return *c;
    // An object is not narrowed to a component by guesswork; the message shows the form to write,
    // such as `Player:Type` for `Player`.
    if (t.form == Target::Form::Object)
        throw ScriptError(Quoted(word.text) + " is an object; name one of its components (" +
                          word.text + ":Type)");
    if (t.form == Target::Form::Pseudo)
        throw ScriptError(Quoted(word.text) + " is not a component");
    throw ScriptError(Quoted(word.text) + " yields no component" +
                      (t.why.empty() ? std::string() : " (" + t.why + ")"));
}

// Text that began inside quotes stays literal, and so does a lone `$` or `%`, which has nothing
// after the sign to look up.
std::string ScriptSession::ValueOf(const ScriptWord& word) {
    if (!word.plain || word.text.size() < 2) return word.text;
    return Substitute(word.text);
}

// `$` reads the target's current value, while `%` reads text stored earlier. The word `$"@A
// B:Text.text"` arrives without its quotes, so `@A B:Text.text` is resolved.
std::string ScriptSession::Substitute(const std::string& text) {
    if (text[0] == '$') return TargetText(Resolve(std::string_view(text).substr(1)));
    if (text[0] == '%') return KeptValue(text);
    return text;
}

// Reads `%name`, optionally followed by an offset. The scan stops at the first character that a
// kept name cannot contain: with `score` kept as 10, `%score+5` splits into `score`, `+` and `5`
// and gives 15.
std::string ScriptSession::KeptValue(const std::string& text) {
    size_t end = 1;
    while (end < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    const std::string name = text.substr(1, end - 1);
    auto it = kept_.find(name);
    if (name.empty() || it == kept_.end())
        throw ScriptError("nothing kept as " + Quoted(name) + " (use keep NAME DESIGNATOR first)");
    // Without an offset the stored text is returned as it is, so it need not be a number.
    if (end == text.size()) return it->second;
    const char sign = text[end];
    // `end` is below the size here, so `end + 1` is at most the size and substr cannot throw.
    auto delta = engine::Format::ParseDouble(std::string_view(text).substr(end + 1));
    if ((sign != '+' && sign != '-') || !delta)
        throw ScriptError(Quoted(text) + ": after %" + name +
                          " only +NUMBER or -NUMBER may follow");
    auto base = engine::Format::ParseDouble(it->second);
    if (!base) throw ScriptError("%" + name + " is " + Quoted(it->second) + ", not a number");
    const double sum = sign == '+' ? *base + *delta : *base - *delta;
    auto baseInt = engine::Format::ParseInt(it->second);
    auto deltaInt = engine::Format::ParseInt(std::string_view(text).substr(end + 1));
    // The sum is written as an integer only if both sides parse as integers; an offset of 0.5
    // takes the float path below.
    if (baseInt && deltaInt) return std::to_string(static_cast<long long>(sum));
    return engine::Format::ShortestFloat(static_cast<float>(sum));
}

// Words are joined by one space whatever the spacing in the script; blanks inside quotes are kept.
std::string ScriptSession::JoinValues(const ScriptArgs& args, size_t from) {
    std::string out;
    for (size_t i = from; i < args.size(); ++i) {
        if (i > from) out += ' ';
        out += ValueOf(args[i]);
    }
    return out;
}

// Runs the check and returns its outcome without counting it; Record does the counting.
CheckOutcome ScriptSession::EvaluateCheck(std::span<const ScriptWord> words) {
    if (words.empty()) throw ScriptError("a check is missing");
    const ScriptRegistry::Entry* entry = registry_.FindCheck(words);
    // An entry without words is the default check. Before it may read the first word as a
    // designator, that word is compared with the named checks, so a wrong form of one gets its
    // usage. A quoted first word skips this test.
    if ((!entry || entry->words.empty()) && !words[0].quoted) {
        // The first word names checks, but none of their forms: not a designator either.
        std::string usages = registry_.CheckUsagesOf(words[0].text);
        if (!usages.empty())
            throw ScriptError("bad form of the check " + Quoted(words[0].text) +
                              " (usage: " + usages + ")");
        if (ScriptRegistry::IsPlannedCheck(words[0].text))
            throw ScriptError("the check \"" + words[0].text + "\" is not available in this build");
    }
    if (!entry) throw ScriptError("no check named " + Quoted(words[0].text));
    // The default check has no words to cut off, so it receives the whole list.
    return entry->check(*this, ScriptArgs(words.subspan(entry->words.size()), entry->usage));
}

// Uses the current `line_`, so it has to be called while the checking line is still being
// executed.
void ScriptSession::Record(const CheckOutcome& outcome) {
    if (outcome.holds) {
        ++tally_.passed;
        return;
    }
    ++tally_.failed;
    out_ << setup_.displayName << ":" << line_ << ": expected " << outcome.expected << " got "
         << outcome.got << "\n";
}

// Searches from the newest line back and returns the latest error in the log, whichever command
// caused it.
std::string ScriptSession::LastLogError() const {
    const auto& lines = engine_->log().lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->level == engine::Log::Level::Error) return it->text;
    return "no reason was logged";
}

// The script's own directory comes first. A relative name not found there is returned unchanged,
// so it refers to the working directory; whether the file exists is left to the caller.
std::filesystem::path ScriptSession::ResolveFile(std::string_view name) const {
    std::filesystem::path p(name);
    if (p.is_absolute()) return p;
    std::error_code ec;
    std::filesystem::path beside = setup_.scriptDir / p;
    if (std::filesystem::exists(beside, ec)) return beside;
    return p;
}

// Hands out the pointer id stored for the object and forgets it, so a second call without a new
// press gets a new id. The id is copied first because erasing invalidates the iterator.
int ScriptSession::TakePress(engine::GameObject& object) {
    auto it = pressed_.find(&object);
    if (it == pressed_.end()) return NewPointerId();
    int id = it->second;
    pressed_.erase(it);
    return id;
}

}  // namespace app
