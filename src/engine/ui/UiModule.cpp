/*
 * Makes the UI known to the rest of the engine. RegisterUiTypes fills the process-wide type
 * registry, while AddUiServices works on one engine, giving it the sprite and atlas loaders and
 * the event service.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace engine {

// These strings are the names a click list call gives as its type, looked up in this same
// registry; changing one makes existing scene data fail with "unknown component type".
void RegisterUiTypes() {
    TypeRegistry& r = TypeRegistry::Global();
    // Bases first, so that they are registered under their own names.
    r.Add<Graphic>("Graphic");
    r.Add<Selectable>("Selectable");
    r.Add<RectTransform>("RectTransform");
    r.Add<Canvas>("Canvas");
    r.Add<Text>("Text");
    r.Add<TextMesh>("TextMesh");
    r.Add<Image>("Image");
    r.Add<Button>("Button");
    r.Add<Slider>("Slider");
    r.Add<InputField>("InputField");
}

void AddUiServices(Engine& engine) {
    engine.resources().RegisterLoader<Sprite>({".png"}, &Sprite::Load);
    engine.resources().RegisterLoader<SpriteAtlas>({".json"}, &SpriteAtlas::Load);
    // "pictures/ui/skin/button" is the sprite "button" of the atlas skin.json.
    engine.resources().RegisterMemberLoader<Sprite, SpriteAtlas>(&SpriteAtlas::Member);
    // Ownership of the event service passes to the engine it was built for.
    engine.AddService(std::make_unique<EventSystem>(engine));
}

}  // namespace engine
