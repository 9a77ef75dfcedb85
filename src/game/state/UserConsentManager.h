#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Asks once for consent to personalised ads, stores the answer and hands it
/// to the ad service. In the build's first scene it then moves on to the next
/// scene; anywhere else it only offers the privacy button that reopens the panel.
class UserConsentManager : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> TermsPanel;
    engine::Ptr<engine::GameObject> PrivacyButton;
    engine::Ptr<engine::GameObject> Background;

    void Start() override;
    /// The panel's Yes: consent given.
    void OnClickYes();
    /// The panel's No: consent refused.
    void OnClickNo();
    /// Starts the ad service with the answer, then loads the next scene 2 s later.
    void LoadNextScene();
    /// Loads the scene after this one in the build order.
    void Loading();

    static void Describe(engine::TypeBuilder<UserConsentManager>& c);

  private:
    bool InFirstScene() const;
    void Answer(bool consent);
    void ApplyConsent(bool consent);
};

}  // namespace game
