// Every piece the board shows is recognisable: each kind, colour and hit-point step of the sprite
// registry's block table, and each marker and big object the board's templates draw, is drawn on
// an empty cell at the play scene's scale and must differ from the empty cell and from every
// other one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/sdl/offscreen_app.h"
#include "foundation/eid.h"
#include "foundation/sprite_container.h"
#include "scenes/board_templates.h"

namespace engine::sdl {
namespace {

constexpr float kPixelsPerUnit = 72.f;  // a 540 x 960 window
constexpr float kCell = 0.8f;
constexpr int kSide = 3 * 58;  // three cells: room for the gear and the big objects

using Picture = std::vector<std::uint32_t>;

// How many pixels of two pictures differ clearly in some channel.
int DifferingPixels(const Picture& a, const Picture& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      const int ca = static_cast<int>((a[i] >> shift) & 0xFFu);
      const int cb = static_cast<int>((b[i] >> shift) & 0xFFu);
      if (std::abs(ca - cb) > 32) {
        ++count;
        break;
      }
    }
  }
  return count;
}

struct PiecePictures : ::testing::Test {
  static inline SpriteCatalog catalog;
  std::unique_ptr<testing::OffscreenApp> offscreen;
  SpriteRenderer* piece = nullptr;

  static void SetUpTestSuite() {
    Resources::SetRoot(std::filesystem::path(LUMORA_SOURCE_DIR) / "assets");
    catalog = SpriteCatalog::Load();
    catalog.AddToSpriteLibrary();
  }

  void SetUp() override {
    offscreen = std::make_unique<testing::OffscreenApp>(kSide, kSide, catalog, SoundTable{}, kPixelsPerUnit);
    ASSERT_NE(offscreen->app, nullptr);
    World& world = offscreen->world;
    GameObject& eye = world.CreateObject("Main Camera");
    eye.transform().SetPosition({0.f, 0.f, -10.f});
    eye.AddComponent<Camera>().orthographicSize = static_cast<float>(kSide) / 2.f / kPixelsPerUnit;
    for (int x = -1; x <= 1; ++x) {
      for (int y = -1; y <= 1; ++y) {
        GameObject& floor = world.CreateObject("floor");
        floor.transform().SetPosition({x * kCell, y * kCell, 0.f});
        auto& r = floor.AddComponent<SpriteRenderer>();
        r.sprite = SpriteLibrary::Get("Tile_NORMAL");
        r.sortingOrder = -10;
      }
    }
    piece = &world.CreateObject("piece").AddComponent<SpriteRenderer>();
  }

  Picture Draw(const SpritePtr& sprite) {
    piece->sprite = sprite;
    offscreen->Frame();
    Picture picture;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) picture.push_back(offscreen->Pixel(x, y));
    }
    return picture;
  }

  // Each picture differs from the empty cell and from every other by at least `minimum` pixels.
  void ExpectAllApart(const std::vector<std::pair<std::string, SpritePtr>>& pieces, int minimum) {
    const Picture empty = Draw(nullptr);
    std::vector<Picture> pictures;
    for (const auto& [name, sprite] : pieces) {
      ASSERT_NE(sprite, nullptr) << name;
      pictures.push_back(Draw(sprite));
      EXPECT_GE(DifferingPixels(pictures.back(), empty), minimum) << name << " looks like an empty cell";
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        if (pieces[i].second->name == pieces[j].second->name) continue;  // one picture under two keys
        EXPECT_GE(DifferingPixels(pictures[i], pictures[j]), minimum)
            << pieces[i].first << " looks like " << pieces[j].first;
      }
    }
  }
};

// About 1 % of a cell: a hit-point pip or a crack is enough, a shade of colour is not.
constexpr int kMinimumDifference = 34;

TEST_F(PiecePictures, EveryKindColourAndHitPointStepOfTheBlockTable) {
  World& world = offscreen->world;
  auto& registry = world.CreateObject("SpriteContainer").AddComponent<game::SpriteContainer>();
  ASSERT_TRUE(registry.LoadTables("settings/sprite_container"));
  std::vector<std::pair<std::string, SpritePtr>> pieces;
  for (const game::BlockSpriteInfo& row : registry.list) {
    for (const game::HpColorMatrix& colour : row.colors) {
      for (std::size_t hp = 1; hp <= colour.hp.size(); ++hp) {
        const std::string key = std::string(game::EIDName(row.id)) + " colour " +
                                std::to_string(static_cast<int>(colour.color)) + " hp " + std::to_string(hp);
        pieces.emplace_back(key,
                            registry.GetSpriteOrNull(static_cast<int>(row.id), colour.color, static_cast<int>(hp)));
      }
    }
  }
  EXPECT_GT(pieces.size(), 200u);
  ExpectAllApart(pieces, kMinimumDifference);
}

// The markers on cells and edges, the big objects, the gear and the board frame, as the board's
// object templates draw them.
TEST_F(PiecePictures, EveryMarkerAndBigObjectOfTheBoardTemplates) {
  World& world = offscreen->world;
  game::RegisterBoardTemplates(world);
  std::set<std::string> names;
  for (const std::string& name : world.TemplateNames()) {
    GameObject* obj = world.Instantiate(name);
    if (!obj) continue;
    for (SpriteRenderer* r : obj->GetComponentsInChildren<SpriteRenderer>()) {
      if (r->sprite && r->sprite->name != "Tile_NORMAL") names.insert(r->sprite->name);
    }
    world.Destroy(obj);
  }
  for (const char* floor : {"Tile_LADDER"}) names.insert(floor);
  std::vector<std::pair<std::string, SpritePtr>> pieces;
  for (const std::string& name : names) pieces.emplace_back(name, SpriteLibrary::Get(name));
  EXPECT_GE(pieces.size(), 12u);
  // The frame's edge and corner pieces are thin by design; they only need to show.
  ExpectAllApart(pieces, 12);
}

}  // namespace
}  // namespace engine::sdl
