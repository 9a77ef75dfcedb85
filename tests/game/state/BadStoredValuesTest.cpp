// Every key of the settings store holding a value the game never writes there:
// another kind, an empty text, a huge or a negative number, bytes that are not
// UTF-8. Each, one at a time, under each of the scenes a player meets first: the
// menu, a race, the ring menu and a ring race start, run a minute of game time and
// go back to the first scene, without a crash (the sanitize preset adds: without a
// sanitizer report).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/state/KnownKeys.h"

namespace {

using Kind = engine::SettingsStore::Kind;

/// One bad value: what it is, and how it is written.
struct BadValue {
    std::string what;
    Kind kind = Kind::Int;
    int32_t i = 0;
    float f = 0;
    std::string s;
};

BadValue Int(std::string what, int32_t v) {
    return {std::move(what), Kind::Int, v, 0, {}};
}
BadValue Float(std::string what, float v) {
    return {std::move(what), Kind::Float, 0, v, {}};
}
BadValue Text(std::string what, std::string v) {
    return {std::move(what), Kind::String, 0, 0, std::move(v)};
}

std::vector<BadValue> BadValuesFor(Kind readAs) {
    std::vector<BadValue> v = {
        Text("an empty text", ""),
        Text("bytes that are not UTF-8", "\xff\xfe\xc3\x28\x80 \xed\xa0\x80"),
    };
    switch (readAs) {
        case Kind::Int:
            v.push_back(Text("a text", "1"));
            v.push_back(Float("a float", 1.0f));
            v.push_back(Int("the largest int", std::numeric_limits<int32_t>::max()));
            v.push_back(Int("the smallest int", std::numeric_limits<int32_t>::min()));
            v.push_back(Int("-1", -1));
            break;
        case Kind::Float:
            v.push_back(Text("a text", "0.5"));
            v.push_back(Int("an int", 7));
            v.push_back(Float("the largest float", std::numeric_limits<float>::max()));
            v.push_back(Float("minus infinity", -std::numeric_limits<float>::infinity()));
            v.push_back(Float("not a number", std::nanf("")));
            v.push_back(Float("-1e30", -1e30f));
            break;
        case Kind::String:
            v.push_back(Int("an int", 1));
            v.push_back(Float("a float", 1.0f));
            v.push_back(Text("a huge number", "99999999999999999999999999"));
            v.push_back(Text("a negative number", "-2147483649"));
            v.push_back(Text("a long text", std::string(100000, 'W')));
            break;
    }
    return v;
}

void Write(engine::SettingsStore& store, const std::string& key, const BadValue& v) {
    switch (v.kind) {
        case Kind::Int:
            store.SetInt(key, v.i);
            break;
        case Kind::Float:
            store.SetFloat(key, v.f);
            break;
        case Kind::String:
            store.SetString(key, v.s);
            break;
    }
}

/// Where the game runs with the bad value.
struct SceneUnderTest {
    const char* build;
    const char* scene;
};

const SceneUnderTest kScenes[] = {
    {"circuit", "Menu"},
    {"circuit", "Level01"},
    {"rings", "RingMenu"},
    {"rings", "RingA1"},
};

const std::vector<game::KnownKeys::KnownKey>& Keys() {
    static const auto keys = [] {
        engine::EngineOptions o;
        auto e = app::CreateGameEngine(o);
        std::vector<std::string> levels;
        for (const auto& s : e->buildScenes())
            if (s.name != "Menu") levels.push_back(s.name);
        return game::KnownKeys::All(levels);
    }();
    return keys;
}

/// Seconds of game time each value runs: a minute, unless WR_BAD_VALUES_SECONDS says less
/// (a quick look while working on the game).
float SecondsEach() {
    if (const char* env = std::getenv("WR_BAD_VALUES_SECONDS")) return std::strtof(env, nullptr);
    return 60.0f;
}

std::string Errors(const engine::Log& log) {
    std::string out;
    for (const auto& line : log.lines())
        if (line.level == engine::Log::Level::Error) out += line.text + "\n";
    return out;
}

class BadStoredValuesTest : public ::testing::TestWithParam<std::tuple<SceneUnderTest, size_t>> {};

TEST_P(BadStoredValuesTest, SceneStartsRunsAMinuteAndExits) {
    const auto& [where, keyIndex] = GetParam();
    const auto& key = Keys()[keyIndex];
    engine::EngineOptions o;
    o.build = where.build;
    // A frame of a twentieth: the physics still steps every 0.02 s, the minute costs less.
    o.fixedFrameTime = 0.05f;
    auto engine = app::CreateGameEngine(o);
    bool inBuild = false;
    for (const auto& s : engine->buildScenes()) inBuild |= s.name == where.scene;
    if (!inBuild) GTEST_SKIP() << where.scene << " is not in the " << where.build << " build";
    const int frames = static_cast<int>(std::lround(SecondsEach() / o.fixedFrameTime));

    for (const BadValue& bad : BadValuesFor(key.kind)) {
        SCOPED_TRACE("\"" + key.key + "\" holding " + bad.what + " in " + where.scene);
        engine->store().DeleteAll();
        Write(engine->store(), key.key, bad);
        engine->log().Clear();
        ASSERT_TRUE(engine->LoadScene(where.scene));
        engine->ApplyPendingSceneLoad();
        ASSERT_EQ(engine->scene().name(), where.scene) << Errors(engine->log());
        for (int f = 0; f < frames; ++f) engine->Step();
        ASSERT_TRUE(engine->LoadScene(0));
        engine->Step();
        engine->Step();
        EXPECT_EQ(engine->scene().buildIndex(), 0);
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<SceneUnderTest, size_t>>& info) {
    const auto& [where, keyIndex] = info.param;
    std::string name = std::string(where.scene) + "_";
    for (char c : Keys()[keyIndex].key)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, BadStoredValuesTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes),
                                            ::testing::Range(size_t{0}, Keys().size())),
                         CaseName);

}  // namespace
