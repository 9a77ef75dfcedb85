/*
 * Holds an edited string and keeps its label and placeholder in step with it. Typing, Backspace
 * and SetText share one path that applies the limit, refreshes the display and reports a change.
 * EventSystem holds the focus and calls BeginEdit and EndEdit; `focused_` keeps one edit from
 * being ended twice.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character; any other byte starts one.
bool IsContinuation(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

// Byte length of the first `count` UTF-8 characters.
size_t PrefixBytes(const std::string& s, size_t count) {
    // Stops at the lead byte after the last kept character: for "aéb" (1, 2 and 1 bytes) and count
    // 2 it returns 3.
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (!IsContinuation(s[i]) && chars++ == count) return i;
    return s.size();
}

void PopCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::SetText(std::string value) {
    // Limited before comparing, so typing past the limit changes nothing and raises no event.
    value = Limited(std::move(value));
    if (value == text) return;
    text = std::move(value);
    Refresh();
    onValueChanged.Invoke(text);
}

void InputField::EnterText(std::string value) {
    SetText(std::move(value));
    // Ending the focused edit already invokes `onEndEdit`, so returning here avoids a second call.
    if (focused_) {
        DeactivateInputField();
        return;
    }
    onEndEdit.Invoke(text);
}

void InputField::ActivateInputField() {
    if (auto* events = engine().service<EventSystem>()) events->SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // SetFocus calls back into EndEdit; the direct call serves when the focus is already elsewhere
    // or there is no EventSystem.
    if (auto* events = engine().service<EventSystem>(); events && events->focused() == this)
        events->SetFocus(nullptr);
    else
        EndEdit();
}

bool InputField::ReceiveText(std::string_view typed) {
    // Edits a copy, so a whole batch raises at most one change event.
    std::string next = text;
    bool ended = false;
    for (char ch : typed) {
        if (ch == '\b')
            PopCharacter(next);
        else if (ch == '\n' || ch == '\r')
            ended = true;
        else if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F)
            next += ch;
        // Whatever follows the line break in the batch is dropped.
        if (ended) break;
    }
    SetText(std::move(next));
    return ended;
}

void InputField::DeleteBack() {
    std::string next = text;
    PopCharacter(next);
    SetText(std::move(next));
}

void InputField::BeginEdit() {
    focused_ = true;
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field again does nothing.
    focused_ = false;
    onEndEdit.Invoke(text);
}

void InputField::Start() {
    Refresh();
}

void InputField::LateUpdate() {
    // Scripts and scene data may write the text field directly.
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

std::string InputField::Limited(std::string value) const {
    // A limit of 0 or less means unlimited.
    if (characterLimit > 0) value.resize(PrefixBytes(value, static_cast<size_t>(characterLimit)));
    return value;
}

void InputField::Refresh() {
    // Writes only on a difference, since LateUpdate comes here every frame.
    if (Text* label = textComponent.get(); label && label->text != text) label->text = text;
    if (GameObject* ph = placeholder.get(); ph && ph->activeSelf() != text.empty())
        ph->SetActive(text.empty());
}

void InputField::Describe(TypeBuilder<InputField>& c) {
    c.base<Selectable>()
        .FIELD(text)
        .FIELD(characterLimit)
        .FIELD(textComponent)
        .FIELD(placeholder)
        .METHOD(SetText)
        .METHOD(EnterText);
}

}  // namespace engine
