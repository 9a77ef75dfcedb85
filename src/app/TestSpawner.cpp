/*
 * Places copies of a template in a row, loading it on the first spawn and reusing it afterwards.
 */
#include "app/TestSpawner.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"

namespace app::testkit {

void TestSpawner::Spawn() {
    // Once loaded, the template is kept, so a later change to `templateFile` has no effect. A
    // failed load leaves it empty, and the next call tries again.
    if (!template_) {
        std::filesystem::path file =
            std::filesystem::path(scene()->file()).parent_path() / templateFile;
        std::string error;
        auto proto = engine::SceneLoader::LoadTemplate(engine(), file, error);
        if (!proto) {
            log().Error("TestSpawner: " + error);
            return;
        }
        template_ = std::make_shared<engine::Template>(std::move(proto));
    }
    // Copies stand 2 units apart along x: 0, 2, 4 as `spawned` goes 0, 1, 2.
    engine::Vector3 at(2.0f * static_cast<float>(spawned), 0, 0);
    last = Instantiate(*template_, at, engine::Quaternion::identity());
    ++spawned;
}

void TestSpawner::Describe(engine::TypeBuilder<TestSpawner>& c) {
    c.FIELD(templateFile).FIELD(spawned).FIELD(last).METHOD(Spawn);
}

}  // namespace app::testkit
