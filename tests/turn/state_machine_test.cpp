/*
 * Checks the order in which the state machine calls Enter, Update and Exit: scripted states write
 * each call into a shared journal, which is then compared as a whole. The machine takes ownership
 * through unique_ptr, so a test that needs a state later keeps a raw pointer to it. The optional
 * hooks let a state change the machine from inside its own Enter or Update, where it is left while
 * its code is still running. Each test declares the journal before the machine, so the states that
 * refer to it are destroyed first.
 */
#include "turn/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using Journal = std::vector<std::string>;

// A state whose three operations write "<name>.enter" and so on, then run an optional script.
class ScriptedState : public LogicState {
 public:
  // The journal is kept by reference and must outlive the state.
  ScriptedState(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
  std::function<void()> onEnter, onUpdate, onExit;

  void Enter() override {
    // Set on entry and not in the constructor, so a state that is merely stored can be told from
    // one that was entered.
    STATE_NAME = name_;
    journal_.push_back(name_ + ".enter");
    // The hook runs after the journal entry, so whatever a nested change writes comes after this
    // state's own line.
    if (onEnter) onEnter();
  }
  void Update() override {
    journal_.push_back(name_ + ".update");
    if (onUpdate) onUpdate();
  }
  void Exit() override {
    journal_.push_back(name_ + ".exit");
    if (onExit) onExit();
  }

 private:
  std::string name_;
  Journal& journal_;
};

TEST(StateMachine, ChangeExitsTheOldStateThenEntersTheNewOneBeforeReturning) {
  Journal journal;
  StateMachine machine;
  machine.Init(std::make_unique<ScriptedState>("A", journal));
  machine.ChangeState(std::make_unique<ScriptedState>("B", journal));
  EXPECT_EQ(journal, (Journal{"A.enter", "A.exit", "B.enter"}));
  EXPECT_EQ(machine.GetStateName(), "B");
}

TEST(StateMachine, AnEmptyChangeKeepsTheCurrentState) {
  Journal journal;
  StateMachine machine;
  // Starting with no state is allowed and leaves the machine empty and ready for a later Init.
  machine.Init(nullptr);
  EXPECT_EQ(machine.GetCurrentState(), nullptr);
  machine.Init(std::make_unique<ScriptedState>("A", journal));
  machine.ChangeState(nullptr);
  EXPECT_EQ(journal, (Journal{"A.enter"}));
  EXPECT_EQ(machine.GetStateName(), "A");
}

TEST(StateMachine, ChangesInsideEnterNestAndTheCallerGoesOnOnItsOwnObject) {
  Journal journal;
  StateMachine machine;
  auto a = std::make_unique<ScriptedState>("A", journal);
  // Taken before ownership moves to the machine, because the hook still reads the state after it
  // has been left.
  ScriptedState* aRaw = a.get();
  a->onEnter = [&] {
    auto b = std::make_unique<ScriptedState>("B", journal);
    b->onEnter = [&] { machine.ChangeState(std::make_unique<ScriptedState>("C", journal)); };
    machine.ChangeState(std::move(b));
    // A is no longer current, yet still alive: its remaining steps run here.
    journal.push_back("A.goes-on:" + aRaw->GetStateName());
    // A second change made here exits whatever is current now (C).
    machine.ChangeState(std::make_unique<ScriptedState>("D", journal));
  };
  machine.Init(std::move(a));
  EXPECT_EQ(journal,
            (Journal{"A.enter", "A.exit", "B.enter", "B.exit", "C.enter", "A.goes-on:A", "C.exit", "D.enter"}));
  EXPECT_EQ(machine.GetStateName(), "D");
}

TEST(StateMachine, UpdateRunsOnlyTheCurrentStateAndAStateLeftInEnterGetsNone) {
  Journal journal;
  StateMachine machine;
  auto a = std::make_unique<ScriptedState>("A", journal);
  a->onEnter = [&] { machine.ChangeState(std::make_unique<ScriptedState>("B", journal)); };
  machine.Init(std::move(a));
  // A was left during Init, so both updates go to B and A never gets one.
  machine.Update();
  machine.Update();
  EXPECT_EQ(journal, (Journal{"A.enter", "A.exit", "B.enter", "B.update", "B.update"}));
}

TEST(StateMachine, AChangeInsideUpdateKeepsTheUpdatingStateAliveToItsEnd) {
  Journal journal;
  StateMachine machine;
  auto a = std::make_unique<ScriptedState>("A", journal);
  ScriptedState* aRaw = a.get();
  a->onUpdate = [&] {
    machine.ChangeState(std::make_unique<ScriptedState>("B", journal));
    aRaw->StateTime += 1.f;  // touches the left state after the change
    journal.push_back("A.after-change");
  };
  machine.Init(std::move(a));
  machine.Update();
  EXPECT_EQ(journal, (Journal{"A.enter", "A.update", "A.exit", "B.enter", "A.after-change"}));
}

TEST(StateMachine, ClearExitsAndLeavesNoStateAndNoName) {
  Journal journal;
  StateMachine machine;
  machine.Init(std::make_unique<ScriptedState>("A", journal));
  machine.Clear();
  // On an empty machine Update and a second Clear do nothing; another exit would show up in the
  // journal.
  machine.Update();
  machine.Clear();
  EXPECT_EQ(journal, (Journal{"A.enter", "A.exit"}));
  EXPECT_EQ(machine.GetCurrentState(), nullptr);
  EXPECT_TRUE(machine.GetStateName().empty());
}

TEST(StateMachine, AnUnnamedStateGivesAnEmptyName) {
  Journal journal;
  StateMachine machine;
  auto silent = std::make_unique<ScriptedState>("", journal);
  machine.Init(std::move(silent));
  EXPECT_TRUE(machine.GetStateName().empty());
}

TEST(StateMachine, SetCurrentStateStoresWithoutExitOrEnter) {
  Journal journal;
  StateMachine machine;
  machine.Init(std::make_unique<ScriptedState>("A", journal));
  auto b = std::make_unique<ScriptedState>("B", journal);
  LogicState* bRaw = b.get();
  // The stored state replaces A directly: A gets no exit entry and B no enter entry.
  machine.Set_CurrentState(std::move(b));
  EXPECT_EQ(journal, (Journal{"A.enter"}));
  EXPECT_EQ(machine.GetCurrentState(), bRaw);
  EXPECT_TRUE(machine.GetStateName().empty());  // B never entered, so never named
}

}  // namespace
}  // namespace game
