#include "engine/core/handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// A trackable that can be declared dead while it lives on, as an expired tween is.
struct Expirable : Trackable {
  void Expire() { MarkDead(); }
};

TEST(Handle, StaysEmptyWhenANewObjectTakesOverTheFreedSlot) {
  // Objects freed and made again reuse the table's slots; old handles must not see the newcomers.
  std::vector<Handle<Expirable>> old;
  for (int i = 0; i < 8; ++i) {
    auto object = std::make_unique<Expirable>();
    old.emplace_back(object.get());
    EXPECT_TRUE(old.back());
  }
  std::vector<std::unique_ptr<Expirable>> newcomers;
  for (int i = 0; i < 8; ++i) newcomers.push_back(std::make_unique<Expirable>());
  for (const auto& handle : old) EXPECT_FALSE(handle);
  for (const auto& object : newcomers) EXPECT_EQ(Handle<Expirable>(object.get()).Get(), object.get());
}

TEST(Handle, ADeadObjectGivesEmptyHandlesAlsoLater) {
  Expirable object;
  Handle<Expirable> before(&object);
  object.Expire();
  EXPECT_FALSE(before);
  EXPECT_FALSE(Handle<Expirable>(&object));
  object.BumpIncarnation();  // a recycle of a dead object brings none of its handles back
  EXPECT_FALSE(before);
}

TEST(Handle, CopiesAndUpcastsFollowTheTarget) {
  auto object = std::make_unique<Expirable>();
  const Handle<Expirable> handle(object.get());
  const Handle<Trackable> base(handle);
  const Handle<Expirable> copy = handle;
  EXPECT_EQ(base.Get(), object.get());
  object->BumpIncarnation();
  EXPECT_FALSE(base);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(Handle<Expirable>());
  EXPECT_FALSE(Handle<Expirable>(nullptr));
}

}  // namespace
