#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Text;
}

namespace game {

/// Labels a result-screen button "Next" after a won race and "Main Menu"
/// otherwise, in English or Chinese, each time its object is enabled.
class CheckCompleteBtns : public engine::Component {
  public:
    void OnEnable() override;

    /// The label for a stored "Next" and "LanguageSet".
    static std::string LabelFor(int32_t next, int32_t languageSet);

    static void Describe(engine::TypeBuilder<CheckCompleteBtns>& c);

  private:
    engine::Ptr<engine::Text> BtnText;
};

}  // namespace game
