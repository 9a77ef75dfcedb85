#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Template;
}

namespace app::testkit {

/// A component for scenario tests: copies a template file (named relative to the scene
/// file, since test templates live outside assets/) into the scene.
class TestSpawner : public engine::Component {
  public:
    std::string templateFile;
    int32_t spawned = 0;
    engine::Ptr<engine::GameObject> last;

    /// Copies the template at x = 2 × the number of copies so far.
    void Spawn();

    static void Describe(engine::TypeBuilder<TestSpawner>& c);

  private:
    std::shared_ptr<engine::Template> template_;
};

}  // namespace app::testkit
