#pragma once
// What every race fixture needs: a game engine to step and the log and reflected fields
// to read.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace racetest {

/// A test with a game engine (made by the fixture) stepped at 60 frames a second.
class RaceEngineTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    /// Game seconds at 60 frames a second (unscaled frames while paused).
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    int LogCount(const std::string& text) const {
        int n = 0;
        for (auto& l : engine->log().lines()) n += l.text == text;
        return n;
    }
    /// A field by its reflected name, private ones included.
    template <class F, class C>
    static F& Field(C& component, const char* name) {
        const engine::TypeInfo* info = engine::TypeRegistry::Global().Of<C>();
        const engine::FieldInfo* f = info ? info->FindField(name) : nullptr;
        EXPECT_NE(f, nullptr) << name;
        return *static_cast<F*>(f->locate(info->self(&component)));
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace racetest
