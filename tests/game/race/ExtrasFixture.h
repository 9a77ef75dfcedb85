#pragma once
// A headless game engine with an empty scene for the race extras (sound,
// cameras, name plates, replay); objects are made in code, frames are 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "RaceTestKit.h"
#include "app/GameSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace extrastest {

using namespace engine;

class ExtrasTest : public racetest::RaceEngineTest {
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
    int Started(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : audio->startedClips()) n += c == clip;
        return n;
    }

    AudioSystem* audio = nullptr;
};

}  // namespace extrastest
