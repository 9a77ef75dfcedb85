/*
 * Checks which layer pairs may collide, first in the game's own layer table and matrix, then in a
 * matrix loaded from a small file with broken entries. The first test also drops two bodies to
 * show that the physics steps obey the matrix.
 */
#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/CollisionMatrix.h"

namespace physicstest {
namespace {

using LayersTest = PhysicsTest;

TEST_F(LayersTest, TheGamesLayerTableAndCollisionPairs) {
    const Layers& layers = engine->layers();
    EXPECT_EQ(layers.NameToLayer("Water"), 10);
    EXPECT_EQ(layers.LayerToName(Layers::kWater), "Water");
    EXPECT_EQ(layers.NameToLayer("IgnoreCollision"), 8);
    EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), 2);
    const int ui = layers.NameToLayer("UI");
    CollisionMatrix& m = world->collisionMatrix();
    // UI collides with none of these, its own layer included, which is why ui is in the list
    // itself.
    for (int other : {0, 8, 10, ui}) EXPECT_FALSE(m.Collide(ui, other)) << other;
    EXPECT_TRUE(m.Collide(0, Layers::kWater));
    EXPECT_TRUE(m.Collide(8, 0)) << "IgnoreCollision names a role for sensors, not a filter";

    // A widget's collider never holds up anything.
    GameObject* water = StaticBox("Water", {0, -0.5f, 0}, {50, 1, 50});
    water->SetLayer(Layers::kWater);
    Rigidbody* widget = Body("Widget", {0, 1, 0});
    widget->gameObject().SetLayer(ui);
    Rigidbody* crate = Body("Crate", {3, 1, 0});
    Steps(60);
    // Both boxes start at the same height above the same water, so the layer is what makes one
    // fall through and the other rest.
    EXPECT_LT(widget->transform().position().y, -1);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
}

TEST_F(LayersTest, BadIgnoreEntriesAreReportedAndSkipped) {
    auto file = std::filesystem::temp_directory_path() / "wr_layers_test.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << R"({ "ignoreCollisions": [["Water", "Nowhere"], ["Default"],
                                                      ["Water2", "Water"], 7] })";
    CollisionMatrix m;
    m.Load(file, engine->layers(), engine->log());
    std::filesystem::remove(file);
    EXPECT_TRUE(LogHas("[\"Water\",\"Nowhere\"] is not a pair of known layer names"));
    EXPECT_TRUE(LogHas("[\"Default\"] is not a pair"));
    EXPECT_TRUE(LogHas("entry 7 is not a pair"));
    EXPECT_FALSE(m.Collide(4, Layers::kWater)) << "the good entry still applies";
    EXPECT_TRUE(m.Collide(0, Layers::kWater));
}

}  // namespace
}  // namespace physicstest
