/*
 * Taps named buttons one by one under a click filter shared by all CustomButtons, checks the dip
 * of a held button's face, and compares StringHash keys.
 */
#include "ui/widgets/custom_button.h"

#include "support/interface_test.h"
#include "ui/widgets/string_hash.h"

namespace {

class CustomButtonTest : public InterfaceTest {
 protected:
  // Returns the names of the buttons that clicked, in tap order. Each listener is disconnected
  // after its tap, so a second call on the same buttons doesn't record a click twice.
  std::string TapEach(const std::vector<std::string>& names) {
    std::string clicked;
    for (const std::string& name : names) {
      const Connection listener = Named<CustomButton>(name)->onClick.Add([&] { clicked += name; });
      Tap(name);
      listener.Disconnect();
    }
    return clicked;
  }
};

TEST_F(CustomButtonTest, TheFilterLetsThroughOnlyItsNameAndButtonsThatIgnoreIt) {
  Show(R"(<Row><Button name="A" _buttonName="play"/><Button name="B" _buttonName="shop"/><Button name="C"/>
               <Button name="D" _ignoreBlocking="true"/></Row>)");
  CustomButton::SetCanClickEquals("play");
  CustomButton::SetCanClickEquals("");
  // A matches the filter and D ignores it; B has another name and C has none.
  EXPECT_EQ(TapEach({"A", "B", "C", "D"}), "AD");
  CustomButton::RemoveCanClick();
  Named<CustomButton>("A")->SetEnable(false);
  EXPECT_EQ(TapEach({"A", "B", "C", "D"}), "BCD");
}

TEST_F(CustomButtonTest, ItDipsWhileHeldAndComesBackEvenIfDisabledMeanwhile) {
  const auto button = Show("<Button/>")->GetComponent<CustomButton>();
  DragAndHold(kCenter, kCenter, 10);
  EXPECT_LT(Named("Face")->LocalScale().x, 0.95f);
  // Disabling in mid-press must not leave the face stuck at its smaller scale.
  button->SetEnable(false);
  Release();
  StepSeconds(0.5f);
  EXPECT_EQ(Named("Face")->LocalScale().x, 1);
  DragAndHold(kCenter, kCenter, 10);
  EXPECT_EQ(Named("Face")->LocalScale().x, 1);
}

TEST(StringHash, EmptyKeysAreAlikeAndCollidingOnesAreNot) {
  EXPECT_EQ(StringHash(""), StringHash::Empty());
  StringHash colliding("b");
  // With equal hash codes forced on different strings, equality has to look beyond the code.
  colliding.Hashcode = StringHash("a").Hashcode;
  EXPECT_NE(colliding, StringHash("a"));
}

}  // namespace
