/*
 * Checks when a Toggle changes state, when it reports the change and how a ToggleGroup limits its
 * members. ToggleRig attaches a listener to each toggle that appends to one journal, so comparing
 * the journal proves both which events fired and their order across toggles. Events that must not
 * fire are covered the same way, since an extra entry fails the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Toggles under one canvas, each writing "<name>:on" / "<name>:off" to a shared journal.
struct ToggleRig {
  World world;
  Canvas& canvas = testing::AddCanvas(world, "Canvas");
  std::vector<std::string> journal;

  // The listener is added last, so neither the starting state nor joining the group leaves an
  // entry in the journal. It captures the rig's address, so the rig has to stay where it was
  // built.
  Toggle& Make(const std::string& name, bool on = false, ToggleGroup* group = nullptr) {
    GameObject& object = world.CreateObject(name, &canvas.transform());
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(on);
    toggle.SetGroup(group);
    toggle.onValueChanged.AddListener([this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
    return toggle;
  }
  ToggleGroup& Group(bool allowSwitchOff = false) {
    ToggleGroup& group = world.CreateObject("Group", &canvas.transform()).AddComponent<ToggleGroup>();
    group.allowSwitchOff = allowSwitchOff;
    return group;
  }
};

TEST(Toggle, SettingFromCodeFiresTheChangeAndTheSilentSetterDoesNot) {
  ToggleRig rig;
  Toggle& sound = rig.Make("Sound");

  sound.SetIsOn(true);
  sound.SetIsOn(true);  // no change, no event
  sound.SetIsOnWithoutNotify(false);
  // Fires again only because the silent setter really switched the toggle off. Had that call done
  // nothing, this would be a repeat without an event.
  sound.SetIsOn(true);
  sound.SetIsOn(false);

  EXPECT_EQ(rig.journal, (std::vector<std::string>{"Sound:on", "Sound:on", "Sound:off"}));
  EXPECT_FALSE(sound.IsOn());
}

TEST(Toggle, ClickFlipsItOnlyWhileInteractable) {
  ToggleRig rig;
  Toggle& push = rig.Make("Push");
  push.OnPointerClick({});
  // The second click is ignored completely: the toggle stays on and the journal gets no further
  // entry.
  push.SetInteractable(false);
  push.OnPointerClick({});

  EXPECT_TRUE(push.IsOn());
  EXPECT_EQ(rig.journal, (std::vector<std::string>{"Push:on"}));
}

TEST(Toggle, CheckMarkShowsOnlyWhileOn) {
  ToggleRig rig;
  Toggle& toggle = rig.Make("Toggle");
  Image& check = rig.world.CreateObject("Checkmark", &toggle.transform()).AddComponent<Image>();
  toggle.graphic = &check;

  toggle.SetIsOn(true);
  EXPECT_TRUE(check.Enabled());
  // Silent means without an event, not without an effect: the check mark must still follow the
  // state.
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check.Enabled());
}

TEST(ToggleGroup, TurningOneOnTurnsTheOthersOffAndTellsThemFirst) {
  ToggleRig rig;
  ToggleGroup& group = rig.Group();
  Toggle& red = rig.Make("Red", true, &group);
  Toggle& green = rig.Make("Green", false, &group);
  Toggle& blue = rig.Make("Blue", false, &group);

  blue.SetIsOn(true);
  green.OnPointerClick({});

  // The toggle being switched off reports before the one switched on. Blue replaces Red, then the
  // click on Green replaces Blue, which makes two pairs.
  EXPECT_EQ(rig.journal, (std::vector<std::string>{"Red:off", "Blue:on", "Blue:off", "Green:on"}));
  EXPECT_FALSE(red.IsOn());
  EXPECT_FALSE(blue.IsOn());
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&green}));
}

TEST(ToggleGroup, TheOnlyToggleOnStaysOnUnlessSwitchingOffIsAllowed) {
  struct Case {
    bool allowSwitchOff;
    bool onAfterClick;
    std::vector<std::string> journal;
  };
  // Without the permission both the click and the setter are refused and nothing is reported. With
  // it the click switches the toggle off with one event, and the setter then finds nothing to
  // change.
  for (const Case& c : {Case{false, true, {}}, Case{true, false, {"Only:off"}}}) {
    ToggleRig rig;
    ToggleGroup& group = rig.Group(c.allowSwitchOff);
    Toggle& only = rig.Make("Only", true, &group);
    // A second member that is off must not be switched on as a replacement; its entry would show
    // up in the journal.
    rig.Make("Other", false, &group);

    only.OnPointerClick({});
    only.SetIsOn(false);

    EXPECT_EQ(only.IsOn(), c.onAfterClick) << "allowSwitchOff " << c.allowSwitchOff;
    EXPECT_EQ(rig.journal, c.journal) << "allowSwitchOff " << c.allowSwitchOff;
  }
}

TEST(ToggleGroup, SetAllTogglesOffWorksEvenWithoutSwitchOff) {
  ToggleRig rig;
  ToggleGroup& group = rig.Group();
  rig.Make("A", true, &group);
  rig.Make("B", false, &group);

  // Only A was on, so only A reports. The group's permission flag must read false afterwards as
  // well, so the call may not leave it switched on.
  group.SetAllTogglesOff();

  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_FALSE(group.allowSwitchOff);
  EXPECT_EQ(rig.journal, (std::vector<std::string>{"A:off"}));
}

TEST(ToggleGroup, HiddenTogglesLeaveTheGroupAndStartLeavesExactlyOneOn) {
  ToggleRig rig;
  ToggleGroup& group = rig.Group();
  Toggle& first = rig.Make("First", false, &group);
  Toggle& second = rig.Make("Second", false, &group);
  // Hidden before the group starts, so Second is the only member left for the group to switch on.
  first.gameObject().SetActive(false);

  rig.world.Step(1.f / 60.f);  // the group starts with nothing on

  EXPECT_TRUE(second.IsOn());
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&second}));
  first.SetIsOn(true);  // hidden: no longer in the group, so Second stays on
  EXPECT_TRUE(second.IsOn());
}

}  // namespace
}  // namespace engine
