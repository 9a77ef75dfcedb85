/*
 * Turns the argument list into one of three runs: a batch of scripts, a single race, or the
 * windowed game when no subcommand is named. `app.parse` fills `Parsed` and `RaceOptions` through
 * references bound beforehand. `Run` then refuses combinations the parser was not told about,
 * converts the options still held as text, and hands over to `ScriptRunner`, `RunRace` or
 * `RunWindowed`. Arguments refused along the way end in status 2 before a run starts.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/GameOptions.h"
#include "app/RaceOptions.h"
#include "app/RaceRunner.h"
#include "app/RingRaceSession.h"
#include "app/ScriptModules.h"
#include "app/ScriptRunner.h"
#include "app/WindowedGame.h"

namespace app {
namespace {

// Written by hand rather than derived from the registered options, so an option that is added,
// renamed or dropped has to be changed here too.
constexpr const char* kFooter = R"(Commands:
  wakerace [OPTIONS]           the game in a window
  wakerace script FILE... [--data-dir DIR] [--render] [--size WxH] [--verbose]
                               run automation scripts headless, each file in a fresh game;
                               prints failed checks and "N passed, M failed"; exit status
                               0 all passed, 1 a check failed, 2 a script could not run
  wakerace race [--level N] [--type circuit|checkpoints|knockout] [--laps L]
               [--racers R] [--difficulty easy|medium|hard] [--craft 1|2|3]
               [--seed S] [--window] [--time-limit SECONDS] [--progress]
  wakerace race --build rings [--level NAME] [--craft 1|2|3] [--seed S] [--window]
               [--time-limit SECONDS] [--progress]
                               one race played by computer drivers (the player's craft
                               included), headless unless --window; prints the results
                               (a ring race: outcome, place, rings and score) and a
                               "race:" line; exit status 0 results reached, 1 time limit
                               first, 2 bad arguments
Run "wakerace script --help" or "wakerace race --help" for their options.)";

// Both ends are allowed and each side is judged on its own: 320x4320 passes.
constexpr int kMinWidth = 320, kMinHeight = 240, kMaxWidth = 7680, kMaxHeight = 4320;

// Empty when `text` is a window size the game accepts, else what is wrong with it.
std::string SizeProblem(const std::string& text, int& width, int& height) {
    // Splits at the first 'x', in lower case only. For "1280x720x2" the height text is "720x2",
    // which `read` refuses because parsing stops before its end.
    const size_t x = text.find('x');
    auto read = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size();
    };
    // The npos test has to come first. Without it "800" would pass as 800x800: the width would
    // take the whole text, and `x + 1` would wrap to 0 and read it again.
    if (x == std::string::npos || !read(std::string_view(text).substr(0, x), width) ||
        !read(std::string_view(text).substr(x + 1), height))
        return "expected WxH, e.g. 1280x720";
    // The outputs already hold the parsed numbers here, so a size out of range has changed them as
    // well; they are usable only when the result is empty.
    if (width < kMinWidth || height < kMinHeight || width > kMaxWidth || height > kMaxHeight)
        return "the window size must be from " + std::to_string(kMinWidth) + "x" +
               std::to_string(kMinHeight) + " to " + std::to_string(kMaxWidth) + "x" +
               std::to_string(kMaxHeight) + ", got " + text;
    return {};
}

/// The parsed command line, before anything runs.
struct Parsed {
    // The parser sets the simple fields directly; `Run` fills in the platform, size and data
    // folder afterwards from the text below.
    GameOptions game;
    // Empty means the option was not given. The platform instead starts as a valid choice, since
    // it is converted whether given or not.
    std::string dataDir, size, platform = "other";
    ScriptOptions script;
    // Separate from the pair above because both levels of the command line have these options, and
    // `Run` must see which of the two was used.
    std::string scriptDataDir, scriptSize;
    std::vector<std::string> files;
    std::vector<std::string> screenshot;  // SECONDS FILE
};

// Only binds references into `p`; the values arrive during `app.parse`, so `p` must still be in
// place then.
void AddGameOptions(CLI::App& app, Parsed& p) {
    app.add_option("--build", p.game.build, "Which build runs: circuit (default) or rings")
        ->check(CLI::IsMember({"circuit", "rings"}));
    app.add_option("--data-dir", p.dataDir,
                   "Where the settings store and log live (default $XDG_DATA_HOME/wakerace)");
    app.add_option("--language", p.game.language,
                   "Device language, e.g. en, de, zh-Hans (default: the system locale)");
    app.add_option("--platform", p.platform, "Platform identity: android, iphone or other")
        ->check(CLI::IsMember({"android", "iphone", "other"}));
    app.add_flag("--fullscreen", p.game.fullscreen, "Full-screen window");
    app.add_option("--size", p.size,
                   "Window size in pixels, WxH from 320x240 to 7680x4320 (default 1280x720)")
        ->check(CLI::Validator(
            [](std::string& s) {
                // These numbers are dropped. The validator only reports the problem text, empty
                // for a good size, and `Run` reads the same text again for the values.
                int w = 0, h = 0;
                return SizeProblem(s, w, h);
            },
            "WxH"));
    app.add_flag("--headless", p.game.headless, "No window and no sound device");
    // `expected(2)` makes the parser take both words or fail, so the vector ends up empty or with
    // two entries. The seconds stay text until `Run` checks them.
    app.add_option("--screenshot-after", p.screenshot,
                   "Write a PNG of the frame after SECONDS of play, then quit")
        ->expected(2)
        ->option_text("SECONDS FILE");
    app.add_flag("--verbose", p.game.verbose,
                 "Every line of the game's log on stderr (warnings and errors always are)");
}

void AddScriptCommand(CLI::App& script, Parsed& p) {
    script.add_option("FILE", p.files, "Script files (tests/scenarios/*.scenario)")->required();
    script.add_option("--data-dir", p.scriptDataDir,
                      "Keep the settings store here for every file (default: a fresh "
                      "temporary folder per file)");
    script.add_flag("--render", p.script.render, "Run with the real renderer (for screenshot)");
    script
        .add_option("--size", p.scriptSize,
                    "Screen size the UI is laid out for, WxH (default 1280x720); under "
                    "--render the window's size")
        ->check(CLI::Validator(
            [](std::string& s) {
                int w = 0, h = 0;
                return SizeProblem(s, w, h);
            },
            "WxH"));
    script.add_flag("--verbose", p.script.verbose, "Echo each line and the game's log to stderr");
}

// Game options would be silently ignored by scripts, which set these per file.
bool GameOptionsGiven(const CLI::App& app) {
    // Counts only what stands before the subcommand; a --size after `script` belongs to that
    // subcommand. --data-dir and --verbose are not listed because the script branch uses them.
    // Each name must be registered in `AddGameOptions`, as `count` throws for an unknown one.
    for (const char* name :
         {"--build", "--language", "--platform", "--fullscreen", "--size", "--headless"})
        if (app.count(name)) return true;
    return false;
}

}  // namespace

int CommandLine::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("Wakerace: a single-player racing game on water.", "wakerace");
    Parsed p;
    AddGameOptions(app, p);
    CLI::App* script = app.add_subcommand("script", "Run automation scripts headless");
    AddScriptCommand(*script, p);
    CLI::App* race = app.add_subcommand("race", "One race played by computer drivers");
    RaceOptions raceOptions;
    AddRaceOptions(*race, raceOptions);
    // Set after the subcommands, which would otherwise copy it into their own help.
    app.footer(kFooter);
    // No subcommand at all is valid and leads to the windowed game.
    app.require_subcommand(0, 1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help also arrives as an exception, with code 0. The parser's various error codes are
        // folded into 2, which keeps 1 free for failed checks and time limits.
        return app.exit(e, out, err) == 0 ? 0 : 2;
    }
    if (*script) {
        if (GameOptionsGiven(app)) {
            err << "wakerace script: --build, --language, --platform, --fullscreen, --size and "
                   "--headless do not apply; set build, language and platform in the script\n";
            return 2;
        }
        // The folder given after `script` wins over one given before it. With neither, the value
        // stays empty.
        p.script.dataDir = !p.scriptDataDir.empty() ? p.scriptDataDir : p.dataDir;
        // Called for its two outputs; the validator has already accepted this text. Without --size
        // the defaults in `ScriptOptions` stand.
        if (!p.scriptSize.empty()) SizeProblem(p.scriptSize, p.script.width, p.script.height);
        p.script.verbose = p.script.verbose || p.game.verbose;
        return ScriptRunner(DefaultScriptRegistry(), p.script, out, err).Run(p.files);
    }
    if (*race) {
        if (GameOptionsGiven(app)) {
            err << "wakerace race: --language, --platform, --fullscreen, --size and --headless "
                   "do not apply, and --build goes after race; the race runs headless unless "
                   "--window\n";
            return 2;
        }
        // Looks at whether the options were typed, not at their values, so spelling out a default
        // is refused too.
        if (raceOptions.rings() && (race->count("--all-finish") || race->count("--max-stuck"))) {
            err << "wakerace race: --all-finish and --max-stuck apply to a circuit race only\n";
            return 2;
        }
        // True once one of these options was typed, even with its default value, which the fields
        // of `raceOptions` alone could not show.
        bool setUp = false;
        for (const char* name : {"--type", "--laps", "--racers", "--difficulty"})
            setUp = setUp || race->count(name) > 0;
        // The level names are fetched for a ring race only; a circuit race passes an empty list.
        // An empty answer means the level is accepted.
        const std::string problem = CheckRaceLevel(
            raceOptions,
            raceOptions.rings() ? RingRaceSession::LevelNames() : std::vector<std::string>{},
            setUp);
        if (!problem.empty()) {
            err << "wakerace race: " << problem << "\n";
            return 2;
        }
        return RunRace(raceOptions, out, err);
    }
    // The result can be ignored because `IsMember` has already limited the text to the three known
    // words.
    engine::Device::ParsePlatform(p.platform, p.game.platform);
    if (!p.size.empty()) SizeProblem(p.size, p.game.width, p.game.height);
    // The default folder is filled in for the windowed game only; the script branch passes an
    // empty value on.
    p.game.dataDir = p.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(p.dataDir);
    WindowedRun run;
    if (p.screenshot.size() == 2) {
        const std::string& secs = p.screenshot[0];
        float after = -1;
        auto [end, ec] = std::from_chars(secs.data(), secs.data() + secs.size(), after);
        // Written as `!(after >= 0)` because "nan" parses as a float and `after < 0` would let it
        // through. The end test refuses trailing text such as "5s".
        if (ec != std::errc() || end != secs.data() + secs.size() || !(after >= 0)) {
            err << "wakerace: --screenshot-after needs a number of seconds of at least 0, got \""
                << secs << "\"\n";
            return 2;
        }
        run.screenshotAfter = after;
        run.screenshotFile = p.screenshot[1];
    }
    // Without a display (or with --headless) the demo race shows what the game does.
    return RunWindowed(p.game, run, [&] {
        // Starts from the defaults, since the options of `race` cannot have been given on this
        // path.
        RaceOptions demo;
        demo.progress = true;
        out << "Demo race: level " << demo.CircuitLevel() << ", " << demo.racers << " racers, "
            << demo.laps << " laps, " << demo.difficulty << " (wakerace race --help)\n";
        return RunRace(demo, out, err);
    });
}

}  // namespace app
