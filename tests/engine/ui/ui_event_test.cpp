/*
 * Pins down how UiEvent treats its listeners: the order of calls, removal by the id that
 * AddListener returns, changes made while Invoke is running, and listeners bound to a component's
 * lifetime.
 */
#include "engine/ui/ui_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

TEST(UiEvent, ListenersRunInOrderAndCanBeRemoved) {
  UiEvent<int> changed;
  std::vector<int> calls;  // the first listener records the value, the second the value + 100
  changed.AddListener([&](int v) { calls.push_back(v); });
  const ListenerId second = changed.AddListener([&](int v) { calls.push_back(v + 100); });
  changed.Invoke(1);
  changed.RemoveListener(second);
  changed.Invoke(2);
  changed.RemoveAllListeners();
  changed.Invoke(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 101, 2}));
}

TEST(UiEvent, ChangesDuringAnInvokeApplyFromTheNextCallOn) {
  UiEvent<> clicked;
  std::vector<std::string> calls;
  // Captured by reference because the first listener is written before the second has an id; it is
  // filled in before Invoke runs.
  ListenerId second = 0;
  clicked.AddListener([&] {
    calls.push_back("first");
    clicked.RemoveListener(second);
    clicked.AddListener([&] { calls.push_back("added"); });
  });
  second = clicked.AddListener([&] { calls.push_back("second"); });
  clicked.Invoke();
  // The removal counts at once, so "second" is skipped in this very call, while the listener just
  // added has to wait.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_EQ(clicked.ListenerCount(), 2);
}

TEST(UiEvent, AListenerBoundToADestroyedComponentNoLongerRuns) {
  World world;
  GameObject& popup = world.CreateObject("Popup");
  Component& owner = popup.AddComponent<Component>();
  UiEvent<> clicked;
  int calls = 0;
  clicked.AddListener(owner, [&] { ++calls; });
  clicked.Invoke();
  world.Destroy(&popup);
  world.Step(1.f / 60.f);
  clicked.Invoke();
  EXPECT_EQ(calls, 1);
  // The dead listener is also dropped from the count.
  EXPECT_EQ(clicked.ListenerCount(), 0);
}

}  // namespace
}  // namespace engine
