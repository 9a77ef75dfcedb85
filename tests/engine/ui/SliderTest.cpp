/*
 * Checks how a slider keeps its value in range, tells its listeners, follows the pointer and moves
 * its fill. The fixture builds one slider with a range of 0 to 10 at a known place on the screen,
 * and the tests drive it by SetValue or by pointer events through PressAt. Results are read from
 * value(), from the anchors of the fill rectangle and from the list of values the listener heard.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

using Type = PointerEvent::Type;

class SliderTest : public UiTest {
  protected:
    // A 400 x 40 slider in the middle of a 1280 x 720 screen: x from 440 to 840.
    SliderTest() {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* o = MakeRect(canvas, "Volume",
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
        // The background fills the slider and gives the pointer something to hit along its whole
        // length; the hit then goes up to the Slider on the parent.
        MakePanel(o, "Background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        fill = MakePanel(o, "Fill")->GetComponent<RectTransform>();
        slider = o->AddComponent<Slider>();
        slider->maxValue = 10;
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    // Steps the engine once per event, so the value can be checked straight after the call. The y
    // of 360 is the slider's middle line.
    void PressAt(float x, Type type = Type::Down) {
        Pointer(type, {x, 360});
        engine.Step();
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ValuesAreClampedToTheRangeAndRoundedWhenWhole) {
    struct Case {
        bool whole;
        // Halves round to the even neighbour, so 3.5 becomes 4 but 2.5 becomes 2. Rounding does
        // not get past the range: 11.6 still ends at 10.
        float set, value;
    } cases[] = {
        {false, 12, 10}, {false, -1, 0},  {false, 3.3f, 3.3f}, {true, 3.5f, 4},
        {true, 2.5f, 2}, {true, 3.4f, 3}, {true, 11.6f, 10},
    };
    for (const Case& c : cases) {
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << "set " << c.set << (c.whole ? " whole" : "");
    }
}

TEST_F(SliderTest, ListenersHearChangesOnly) {
    slider->SetValue(5);
    slider->SetValue(5);
    // The comparison is made after clamping: 50 becomes 10 and is heard as 10, and 60 becomes 10
    // again, which is no change.
    slider->SetValue(50);
    slider->SetValue(60);  // still the maximum
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(heard, (std::vector<float>{5, 10}));
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.2f) << "the fill follows even a silent change";
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheSlider) {
    // The share is (740 - 440) / 400 = 0.75, and of a range of 10 that is 7.5.
    PressAt(740);  // three quarters along
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.75f);
    PressAt(540, Type::Move);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    PressAt(2000, Type::Move);  // dragged past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    PressAt(2000, Type::Up);
    PressAt(540, Type::Move);  // released: moving does nothing
    EXPECT_FLOAT_EQ(slider->value(), 10);

    // Measured from the right end, x 740 is a quarter along, hence 2.5, and the fill now reaches
    // from 0.75 to the right edge.
    slider->direction = SliderDirection::RightToLeft;
    PressAt(740);
    PressAt(740, Type::Up);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.75f);

    slider->interactable = false;
    // This end would mean 10 in the present direction, so an unchanged 2.5 shows that the press
    // was ignored.
    PressAt(440);
    PressAt(440, Type::Up);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
}

TEST_F(SliderTest, AValueFromSceneDataIsConstrainedWhenTheSliderWakes) {
    GameObject* o = engine.scene().CreateObject("Hits");
    // The object is inactive before the component is added, so the slider has not woken when its
    // raw field is written.
    o->SetActive(false);
    auto* s = o->AddComponent<Slider>();
    s->maxValue = 3;
    s->wholeNumbers = true;
    // Writing through the field table goes round SetValue and its clamping, as loaded data would.
    // The cast to float relies on the field being declared as one.
    const FieldInfo* f = s->typeInfo()->FindField("value");
    ASSERT_NE(f, nullptr);
    *static_cast<float*>(f->locate(s->typeInfo()->self(s))) = 7.2f;
    EXPECT_FLOAT_EQ(s->value(), 3) << "reads constrained even before waking";
    o->SetActive(true);
    // The raw field is read again, not value(), to show that waking stores the constrained number
    // and does not merely hide 7.2 on reading.
    EXPECT_FLOAT_EQ(*static_cast<float*>(f->locate(s->typeInfo()->self(s))), 3);
}

}  // namespace
