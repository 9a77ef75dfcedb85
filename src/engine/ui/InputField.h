#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// A one-line text entry. A press on it takes the keyboard focus; while it
/// has the focus, typed text arrives through the event system; Enter or a
/// press elsewhere ends the edit. `characterLimit` counts characters (UTF-8
/// code points), 0 for none. The label shows the text, the placeholder object
/// shows while the text is empty.
class InputField : public Selectable {
  public:
    std::string text;
    int32_t characterLimit = 0;
    Ptr<Text> textComponent;
    Ptr<GameObject> placeholder;
    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;

    /// Replaces the text (cut to the limit); value listeners hear of a change.
    void SetText(std::string value);
    /// As a player who types this and presses Enter: replaces the text, then ends the edit.
    void EnterText(std::string value);
    /// Whether it has the keyboard focus.
    bool isFocused() const { return focused_; }
    /// Takes the keyboard focus (from any other field).
    void ActivateInputField();
    /// Gives the focus up, ending the edit.
    void DeactivateInputField();

    /// Typed text while focused: '\b' erases a character, '\n' or '\r' ends
    /// the edit (true then), other control characters are dropped.
    bool ReceiveText(std::string_view typed);
    /// Erases the last character.
    void DeleteBack();
    /// Focus arrives (the event system calls this).
    void BeginEdit();
    /// Focus leaves: the end-edit listeners get the text (the event system calls this).
    void EndEdit();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<InputField>& c);

  private:
    void Refresh();
    std::string Limited(std::string value) const;

    bool focused_ = false;
};

}  // namespace engine
