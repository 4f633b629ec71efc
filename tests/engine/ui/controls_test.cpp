/*
 * Plays touches, wheel, text and keys into lists, toggles, sliders and text fields built from
 * markup, then reads back the state of the control. DragAndHold leaves the finger down, so a
 * list's place under the finger can be checked before Release lets it coast or spring back.
 */
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/interface_test.h"

namespace {

class ControlsTest : public InterfaceTest {
 protected:
  // Ten buttons of 200 in a view of 600.
  Ref<ScrollView> ShowList() {
    return Show(
               R"(<ScrollList gap="0" padding="0"><Repeat count="10"><Button name="B$i" size="400 200"/></Repeat></ScrollList>)")
        ->GetComponent<ScrollView>();
  }
};

TEST_F(ControlsTest, DraggingAListScrollsItWithoutClickingAndItCoastsOn) {
  const auto list = ShowList();
  bool clicked = false;
  // At the list's top the middle of the view lies 300 down the content, on B1 (200 to 400), so the
  // drag starts on the very button whose click it must not cause.
  Named<Button>("B1")->onClick.Add([&] { clicked = true; });
  EXPECT_FALSE(ScreenSpace::IsVisible(Named("B4")));

  DragAndHold(kCenter, kCenter + Vec2(0, 200), 10);
  EXPECT_NEAR(list->content->AnchoredPosition().y, 200, 0.1);
  Release();
  StepSeconds(1);
  EXPECT_GT(list->content->AnchoredPosition().y, 400);
  EXPECT_TRUE(ScreenSpace::IsVisible(Named("B4")));
  EXPECT_FALSE(clicked);
}

TEST_F(ControlsTest, AListResistsPastItsEndAndSpringsBack) {
  const auto list = ShowList();
  DragAndHold(kCenter, kCenter - Vec2(0, 280));
  EXPECT_THAT(list->content->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Release();
  StepSeconds(2);
  EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 0.001);
}

TEST_F(ControlsTest, TheWheelAndScrollToStopAtTheEnds) {
  const auto list = ShowList();
  Input::InjectWheel(kCenter, {0, -50});
  StepSeconds(1);
  EXPECT_NEAR(list->VerticalNormalizedPosition(), 0, 0.001);
  // B5's centre is 1100 down the content, so an offset of 800 brings it to the middle; B0 would
  // need -200, and stops at the top instead.
  list->ScrollTo(Named("B5"));
  EXPECT_NEAR(RectOf("B5").Center().y, kCenter.y, 0.1);
  list->ScrollTo(Named("B0"));
  EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 0.001);
}

TEST_F(ControlsTest, ADragAcrossAnInnerListMovesTheOuterOne) {
  const auto outer = Show(R"(<ScrollList><ScrollList layout="row" size="900 2000"/></ScrollList>)");
  DragAndHold(kCenter, kCenter + Vec2(0, 200));
  EXPECT_NEAR(outer->GetComponent<ScrollView>()->content->AnchoredPosition().y, 200, 0.1);
}

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
  Show(R"(<Row component="ToggleGroup"><Toggle name="A" isOn="true"/><Toggle name="B"/></Row>)");
  Tap("B");
  // A second tap would turn B off and leave none on, which the group refuses.
  Tap("B");
  EXPECT_FALSE(Named<Toggle>("A")->IsOn());
  EXPECT_TRUE(Named<Toggle>("B")->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  const auto slider = Show(R"(<Slider minValue="2" maxValue="10" wholeNumbers="true"/>)")->GetComponent<Slider>();
  // The middle of 2 to 10 is 6, and 5 to the right is too little to round to 7.
  Tap(kCenter + Vec2(5, 0));
  EXPECT_EQ(slider->Value(), 6);
  DragAndHold(kCenter, kCenter + Vec2(900, 0));
  EXPECT_EQ(slider->Value(), 10);
}

TEST_F(ControlsTest, TypingEditsWholeCharactersUntilThePlayerTapsElsewhere) {
  const auto input = Show(R"(<TextInput characterLimit="4"/>)")->GetComponent<TextInput>();
  std::vector<std::string> ended;
  input->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  Tap(kCenter);
  // The line break is dropped and b is past the four characters, which leaves é温泉a. Left puts the
  // caret before a, and Backspace takes all three bytes of 泉.
  Input::InjectText("é\n温泉ab");
  Input::InjectKey(Key::Left);
  Input::InjectKey(Key::Backspace);
  Tap(Vec2(5));
  Input::InjectText("x");
  StepFrames();
  EXPECT_EQ(input->GetText(), "é温a");
  EXPECT_THAT(ended, testing::ElementsAre("é温a"));
}

TEST_F(ControlsTest, ANumberFieldTakesOnlyANumberAndKeepsEscapeToItself) {
  const auto input = Show(R"(<TextInput contentType="Decimal"/>)")->GetComponent<TextInput>();
  input->Activate();
  // The letter, the second point and the later minus are dropped one by one, and the digits around
  // them still go in.
  Input::InjectText("-1a.2.-5");
  Input::InjectKey(Key::Escape);
  StepFrames();
  EXPECT_EQ(input->GetText(), "-1.25");
  EXPECT_FALSE(input->IsFocused());
  EXPECT_FALSE(Input::KeyPressed(Key::Escape));
}

}  // namespace
