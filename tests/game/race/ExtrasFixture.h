#pragma once
// A headless game engine with an empty scene for the race extras (sound,
// cameras, name plates, replay); objects are made in code, frames are 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace extrastest {

using namespace engine;

class ExtrasTest : public ::testing::Test {
  protected:
    ExtrasTest() { Fresh(); }

    /// A new engine with an empty scene and a fresh store (for each case of a table).
    void Fresh() {
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        audio = engine->service<AudioSystem>();
    }

    GameObject* Object(const std::string& name, Vector3 at = {}) {
        GameObject* o = engine->scene().CreateObject(name);
        o->transform().SetPosition(at);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    /// Game seconds at 60 frames a second.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    int Started(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : audio->startedClips()) n += c == clip;
        return n;
    }

    std::unique_ptr<Engine> engine;
    AudioSystem* audio = nullptr;
};

}  // namespace extrastest
