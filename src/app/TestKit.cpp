/*
 * Adds the test components to the global type registry under the names used to look them up.
 */
#include "app/TestKit.h"

#include "app/TestCounter.h"
#include "app/TestSpawner.h"
#include "engine/reflection/TypeRegistry.h"

namespace app::testkit {

void RegisterTestKitTypes() {
    auto& types = engine::TypeRegistry::Global();
    types.Add<TestCounter>("TestCounter");
    types.Add<TestSpawner>("TestSpawner");
}

}  // namespace app::testkit
