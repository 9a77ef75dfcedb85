/*
 * Checks a text field's whole edit: gaining focus by a press, receiving typed text, and ending by
 * Enter, a press elsewhere, or the field being disabled. The fixture builds a field with a label
 * and a placeholder, plus an Ok button to press instead, and its listeners record change and end
 * notices in two lists. Input is queued and takes effect in the next engine step, so Type steps
 * one frame itself.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

using Strings = std::vector<std::string>;

const Place kNameBox{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {300, 50}};
// Placed well apart from the name box, so that a press on one cannot also hit the other.
const Place kOkBox{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {100, 50}};

class InputFieldTest : public UiTest {
  protected:
    InputFieldTest() {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* box = MakePanel(canvas, "Name", kNameBox);
        field = box->AddComponent<InputField>();
        label = MakeRect(box, "Text")->AddComponent<Text>();
        // The label lies over the box; left as a pointer target, it could take the press meant for
        // the field.
        label->raycastTarget = false;
        hint = MakeRect(box, "Placeholder");
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        ok = MakeButton(canvas, "Ok", kOkBox);
        engine.Step();
    }
    // The engine outlives these members and ends the edit as it shuts down.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    void Type(const std::string& text) {
        engine.input().QueueText(text);
        engine.Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    GameObject* hint = nullptr;
    Button* ok = nullptr;
    Strings changes, ends;
};

TEST_F(InputFieldTest, APressFocusesItAndTypedTextArrives) {
    // This text must be dropped, not held back: after the click below, the field contains only
    // what is typed from then on.
    Type("lost");  // typed while nothing has the focus
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(hint->activeSelf());

    Click(&field->gameObject());
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events->focused(), field);
    Type("Ana");
    Type("is");
    EXPECT_EQ(field->text, "Anais");
    EXPECT_EQ(changes, (Strings{"Ana", "Anais"}));
    EXPECT_EQ(label->text, "Anais");
    EXPECT_FALSE(hint->activeSelf()) << "the placeholder hides while there is text";
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndErasingTakesWholeOnes) {
    field->characterLimit = 3;
    Click(&field->gameObject());
    // Each of these characters takes three bytes in UTF-8. A limit of 3 that counted bytes would
    // keep one of them, and erasing a single byte would leave a broken character.
    Type("日本語です");
    EXPECT_EQ(field->text, "日本語");
    Type("\b");
    EXPECT_EQ(field->text, "日本");
    // Erasing can arrive as a character in the text or as a key press, and both remove one
    // character.
    engine.input().QueueKey("Backspace", true);
    engine.Step();
    EXPECT_EQ(field->text, "日");
    Type("a\tb\x01");
    EXPECT_EQ(field->text, "日ab") << "control characters are dropped";
}

TEST_F(InputFieldTest, EnterOrAPressElsewhereEndsTheEdit) {
    Click(&field->gameObject());
    // The newline ends the edit in the middle of the queued text, and what follows it is
    // discarded.
    Type("Bob\nignored");
    EXPECT_EQ(field->text, "Bob");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, Strings{"Bob"});

    Click(&field->gameObject());
    engine.input().QueueKey("Return", true);
    engine.Step();
    // The second edit changed nothing, yet its end is still reported with the current text.
    EXPECT_EQ(ends, (Strings{"Bob", "Bob"}));

    Click(&field->gameObject());
    Click(&ok->gameObject());
    EXPECT_EQ(ends.size(), 3u);
    EXPECT_EQ(clicks, Strings{"Ok"}) << "the press elsewhere still does its own work";
    EXPECT_EQ(events->focused(), nullptr);

    Click(&field->gameObject());
    ClickAt({2, 2});
    EXPECT_EQ(ends.size(), 4u) << "a press on empty screen ends the edit too";
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocusAndLosesIt) {
    field->interactable = false;
    Click(&field->gameObject());
    EXPECT_FALSE(field->isFocused());
    Type("x");
    EXPECT_EQ(field->text, "");

    field->interactable = true;
    Click(&field->gameObject());
    // Switched off while focused: text queued for the next frame is refused, and the focus is gone
    // after that frame.
    field->interactable = false;
    Type("x");
    EXPECT_EQ(field->text, "");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, DisablingAFocusedFieldEndsTheEdit) {
    Click(&field->gameObject());
    Type("Zed");
    // No step follows, so the end notice and the loss of focus must happen during deactivation
    // itself.
    field->gameObject().SetActive(false);
    EXPECT_EQ(ends, Strings{"Zed"});
    EXPECT_EQ(events->focused(), nullptr);
}

TEST_F(InputFieldTest, EnteringTextReplacesItWithinTheLimitAndEndsTheEdit) {
    field->characterLimit = 4;
    // Works without focus: the text is cut to four characters first, so both listeners receive
    // "Race" and never the longer input.
    field->EnterText("Racer");
    EXPECT_EQ(field->text, "Race");
    EXPECT_EQ(changes, Strings{"Race"});
    EXPECT_EQ(ends, Strings{"Race"});
    field->SetText("Race");
    EXPECT_EQ(changes.size(), 1u) << "no change, no notice";
}

}  // namespace
