/*
 * Checks how materials are read from JSON, reported when wrong, shared between renderers and named
 * in scene files. The fixture writes small asset files into a temporary folder that serves as the
 * engine's asset root, then asks the resource system for them by name. Failures are judged by the
 * result together with the last error in the engine's log. A missing texture leaves a usable
 * material, whereas a missing material keeps the whole scene from loading.
 */
#include "RenderTestKit.h"
#include "engine/EngineTestKit.h"
#include "engine/reflection/ValueText.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

class MaterialTest : public ::testing::Test {
  protected:
    MaterialTest() {
        // Just the PNG signature followed by plain text: enough for the texture to be found as an
        // asset, with no picture in it to decode. The explicit length fixes the signature at its 8
        // bytes.
        assets.Write("pictures/stripes.png", std::string("\x89PNG\r\n\x1a\n", 8) + "rest");
        engine = MakeEngine(assets.root());
    }
    // Writes the file before asking for it, and clears the log so that LastError can speak only of
    // this load. The name is given without folder or ending, and the result is null if the file is
    // rejected.
    std::shared_ptr<Material> Load(const std::string& name, const std::string& text) {
        assets.Write("materials/" + name + ".json", text);
        engine->log().Clear();
        return engine->resources().Get<Material>("materials/" + name);
    }

    // Declared before the engine so that it is destroyed after it; the engine's asset root stays
    // in place for the engine's whole life.
    enginetest::TempAssets assets;
    std::unique_ptr<Engine> engine;
};

TEST_F(MaterialTest, ReadsEveryKey) {
    auto m = Load("Flag", R"({
      // a scrolling flag
      "color": "#FF800080", "texture": "pictures/stripes", "textureOffset": [0.5, 0],
      "textureScale": [2, 3], "specular": 0.7, "unlit": true })");
    ASSERT_NE(m, nullptr) << LastError(*engine);
    // Hex pairs are read as red, green, blue, alpha: 80 is 128 of 255, about 0.502. An alpha below
    // one is what makes this material transparent.
    EXPECT_FLOAT_EQ(m->color.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(m->color.a, 128 / 255.0f);
    EXPECT_TRUE(m->transparent());
    ASSERT_NE(m->texture, nullptr);
    EXPECT_EQ(m->texture->assetName(), "pictures/stripes");
    EXPECT_EQ(m->textureOffset, Vector2(0.5f, 0));
    EXPECT_EQ(m->textureScale, Vector2(2, 3));
    EXPECT_FLOAT_EQ(m->specular, 0.7f);
    EXPECT_TRUE(m->unlit);
    EXPECT_EQ(m->assetName(), "materials/Flag");
}

TEST_F(MaterialTest, BadFilesFailWithFileLineAndReason) {
    struct Case {
        const char* text;
        const char* line;
        const char* reason;
    } cases[] = {
        {"{ \"color\": [1, 0, 0,\n }", ":2:", "syntax"},
        {"{\n \"colour\": [1, 0, 0] }", ":2: colour: unknown key", "unknown key"},
        {"{\n\n \"specular\": \"shiny\" }", ":3: specular: expected a number", "number"},
        {"{ \"color\": [1, 2] }", ":1: color: expected a colour", "colour"},
        {"[1, 2, 3]", ":1: a material is a JSON object", "object"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A name of its own for each case gives each text its own asset, and the number shows up
        // in the searched error, as in \"Bad1.json:2: colour: unknown key\".
        std::string name = "Bad" + std::to_string(i++);
        EXPECT_EQ(Load(name, c.text), nullptr) << c.text;
        std::string error = LastError(*engine);
        EXPECT_NE(error.find(name + ".json" + c.line), std::string::npos) << error;
    }
}

TEST_F(MaterialTest, AMissingTextureIsLoggedAndTheMaterialStaysPlain) {
    auto m = Load("Sail", R"({ "color": [1, 1, 1], "texture": "pictures/nowhere" })");
    ASSERT_NE(m, nullptr);
    // The material itself is still returned; the texture's failure shows only as a null pointer
    // and a log entry.
    EXPECT_EQ(m->texture, nullptr);
    EXPECT_NE(LastError(*engine).find("nowhere"), std::string::npos) << LastError(*engine);
}

TEST_F(MaterialTest, ARendererCopiesItsMaterialOnlyWhenItAsksForItsOwn) {
    auto red = Load("Red", R"({ "color": [1, 0, 0] })");
    GameObject* a = engine->scene().CreateObject("A");
    GameObject* b = engine->scene().CreateObject("B");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetMaterial(red);
    rb->SetMaterial(red);

    // The first call makes the copy and puts it in the renderer's place for a material, so changes
    // through this reference reach this renderer alone.
    Material& own = ra->OwnMaterial();
    own.textureOffset = {0.25f, 0};
    EXPECT_EQ(&ra->OwnMaterial(), &own) << "asking again gives the same copy";
    EXPECT_EQ(red->textureOffset, Vector2()) << "the shared material is untouched";
    // Asking for a copy on one renderer must not detach the other, which still points to the very
    // same shared object.
    EXPECT_EQ(rb->material, red);
    // Scripts still see the asset's name through the copy.
    const FieldInfo* f = TypeRegistry::Global().Of<MeshRenderer>()->FindField("material");
    // Reads the field through reflection, by address and type, and expects the short name without
    // the \"materials/\" folder.
    EXPECT_EQ(FormatSlot({f->locate(ra), f->type}), "Red");

    // A new material replaces the copy; the next own copy is of the new one.
    auto blue = Load("Blue", R"({ "color": [0, 0, 1] })");
    ra->SetMaterial(blue);
    // Checks that the copy made for Red is not handed out again. The file gives three numbers, so
    // alpha comes out as 1.
    EXPECT_EQ(ra->OwnMaterial().color, Color(0, 0, 1, 1));
    EXPECT_EQ(FormatSlot({f->locate(ra), f->type}), "Blue");
}

TEST_F(MaterialTest, SceneFilesNameMaterialsAndShapes) {
    // The result is not needed here; the call puts the material file in place before the scene
    // that names it is loaded.
    Load("Hull", R"({ "color": [0.9, 0.1, 0.1] })");
    auto file = assets.Write("scene.json", R"({ "name": "S", "objects": [
      { "name": "Craft", "components": [
        { "type": "MeshRenderer", "mesh": "Hull", "size": [2, 1, 5], "material": "materials/Hull" } ] },
      { "name": "Cam", "components": [ { "type": "Camera", "fieldOfView": 50, "depth": 2,
                                          "clearFlags": "SolidColor" } ] } ] })");
    engine->LoadSceneFile(file.string());
    // The load stays pending until this call, so the scene may be examined only afterwards.
    engine->ApplyPendingSceneLoad();
    auto* r = engine->scene().Find("Craft")->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr) << LastError(*engine);
    EXPECT_EQ(r->mesh, MeshShape::Hull);
    EXPECT_EQ(r->size, Vector3(2, 1, 5));
    EXPECT_EQ(r->material->assetName(), "materials/Hull");

    auto bad = assets.Write("bad.json", R"({ "name": "B", "objects": [
      { "name": "Craft", "components": [ { "type": "MeshRenderer", "material": "materials/Gone" } ] } ] })");
    engine->LoadSceneFile(bad.string());
    engine->ApplyPendingSceneLoad();
    // The old scene stays in place, since a failed load must not leave the game with half a scene.
    EXPECT_EQ(engine->scene().name(), "S") << "a scene with a missing material does not load";
    EXPECT_NE(LastError(*engine).find("materials/Gone"), std::string::npos) << LastError(*engine);
}

}  // namespace
