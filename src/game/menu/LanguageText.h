#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Text;
}

namespace game {

/// Gives its object's text label the English or the Chinese wording, by the
/// stored language flag, each time the object is enabled.
class LanguageText : public engine::Component {
  public:
    std::string Englishtext;
    std::string Chinesetext;

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<LanguageText>& c);

  private:
    engine::Ptr<engine::Text> BtnText;
};

}  // namespace game
