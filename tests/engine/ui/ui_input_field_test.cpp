/*
 * Tests how InputField edits, limits and commits its text. FieldRig wires a field to a label and
 * records both of its callbacks; Type and Press queue input and step one frame, so the checks
 * after them see the finished result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/ui/input_field.h"
#include "ui_fixture.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct FieldRig {
  // Before the world: tearing the world down ends an edit still open.
  std::vector<std::string> changed;
  std::vector<std::string> ended;
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  Canvas& canvas = testing::AddCanvas(world, "Canvas");
  InputField& field = world.CreateObject("Stage Number", &canvas.transform()).AddComponent<InputField>();
  Text& label = world.CreateObject("Text", &field.transform()).AddComponent<Text>();

  FieldRig() {
    field.textComponent = &label;
    field.onValueChanged.AddListener([this](std::string t) { changed.push_back(t); });
    field.onEndEdit.AddListener([this](std::string t) { ended.push_back(t); });
  }
  // Goes through the input queue and not straight to the field, so it has an effect only while the
  // field is focused.
  void Type(const std::string& text) {
    input.PushText(text);
    world.Step(kFrame);
  }
  void Press(Key key) {
    // Down and up are queued in the same frame, so one call is one complete key press.
    input.PushKey(key, true);
    input.PushKey(key, false);
    world.Step(kFrame);
  }
};

TEST(InputField, TypingKeepsToTheLimitAndTheContentType) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* kept;
  };
  using Type = InputField::ContentType;
  // A limit of 0 means no limit. Refused characters are dropped one by one and the rest kept:
  // "-12a-3" loses the letter and the second minus, and "1.2.3" its second point. In "x-" the x is
  // refused, so the minus still counts as leading.
  for (const Case& c : {
           Case{Type::Standard, 0, "Hello world", "Hello world"},
           Case{Type::Standard, 5, "Hello world", "Hello"},
           Case{Type::Standard, 2, "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4",
                "\xea\xb0\x80\xeb\x82\x98"},  // characters, not bytes
           Case{Type::IntegerNumber, 0, "-12a-3", "-123"},
           Case{Type::IntegerNumber, 3, "12345", "123"},
           Case{Type::DecimalNumber, 0, "1.2.3", "1.23"},
           Case{Type::DecimalNumber, 0, "x-", "-"},
       }) {
    FieldRig rig;
    rig.field.contentType = c.type;
    rig.field.characterLimit = c.limit;
    rig.field.ActivateInputField();
    rig.Type(c.typed);
    EXPECT_EQ(rig.field.GetText(), c.kept) << c.typed;
    EXPECT_EQ(rig.label.text, c.kept) << c.typed;
    // Text that arrives in one frame causes one notification, not one for each character.
    EXPECT_EQ(rig.changed, (std::vector<std::string>{c.kept})) << c.typed;
  }
}

TEST(InputField, BackspaceRemovesTheLastCharacterAndEnterCommits) {
  FieldRig rig;
  rig.field.ActivateInputField();
  rig.Type("12");
  rig.Press(Key::Backspace);
  EXPECT_EQ(rig.field.CaretPosition(), 1);
  rig.Press(Key::Enter);

  // Enter adds no entry here, because committing does not change the text.
  EXPECT_EQ(rig.changed, (std::vector<std::string>{"12", "1"}));
  EXPECT_EQ(rig.ended, (std::vector<std::string>{"1"}));
  EXPECT_FALSE(rig.field.IsFocused());
  rig.Type("9");  // no longer focused
  EXPECT_EQ(rig.field.GetText(), "1");
}

TEST(InputField, LosingTheFocusEndsTheEditOnce) {
  FieldRig rig;
  rig.field.DeactivateInputField();  // not focused: nothing to end
  rig.field.OnSelect();
  rig.Type("7");
  // The first call ends the edit; the second finds none open and must report nothing.
  rig.field.OnDeselect();
  rig.field.OnDeselect();

  EXPECT_EQ(rig.ended, (std::vector<std::string>{"7"}));
}

TEST(InputField, HidingTheFieldWhileEditingEndsTheEdit) {
  FieldRig rig;
  rig.field.ActivateInputField();
  rig.Type("42");
  rig.field.gameObject().SetActive(false);
  // No step runs in between, so deactivating the object must end the edit immediately.
  EXPECT_EQ(rig.ended, (std::vector<std::string>{"42"}));
}

TEST(InputField, TextSetFromCodeIsCutToTheLimit) {
  FieldRig rig;
  rig.field.characterLimit = 4;
  rig.field.SetText("123456");
  rig.field.SetTextWithoutNotify("98");
  // "98" is missing because the silent setter updates the text and the label without calling the
  // listener.
  EXPECT_EQ(rig.changed, (std::vector<std::string>{"1234"}));
  EXPECT_EQ(rig.field.GetText(), "98");
  EXPECT_EQ(rig.label.text, "98");
  // The field never had the focus, so there was no edit to end.
  EXPECT_TRUE(rig.ended.empty());
}

}  // namespace
}  // namespace engine
