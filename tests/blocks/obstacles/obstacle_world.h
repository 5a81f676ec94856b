#pragma once
// A full 9 x 9 board of plain blocks to put obstacles on, with the stage's missions, its score
// and the sounds the board plays within reach of the test.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/board_world.h"
#include "board/game_tile.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "foundation/mission_kind.h"
#include "foundation/sound_manager.h"

namespace game::testing {

// Names every clip the sources start.
class ClipRecorder : public engine::AudioBackend {
 public:
  explicit ClipRecorder(std::shared_ptr<std::vector<std::string>> clips) : clips_(std::move(clips)) {}
  void Play(engine::AudioSourceId, const engine::AudioClip& clip, float, float, bool) override {
    clips_->push_back(clip.name);
  }
  void PlayOneShot(engine::AudioSourceId, const engine::AudioClip& clip, float, float) override {
    clips_->push_back(clip.name);
  }
  void Stop(engine::AudioSourceId) override {}
  void Pause(engine::AudioSourceId) override {}
  void UnPause(engine::AudioSourceId) override {}
  void SetVolume(engine::AudioSourceId, float) override {}
  void SetPaused(bool) override {}

 private:
  std::shared_ptr<std::vector<std::string>> clips_;
};

class ObstacleWorld {
 public:
  explicit ObstacleWorld(int stage = 10) {
    w.Build(stage);
    // The kinds whose look the tests follow, beside the board world's: "<kind>_<colour>_<hp>".
    for (EID id : {EID::CHAMELEON, EID::TURN_BOX, EID::DOUBLE, EID::INVERSE_COLOR}) {
      BlockSpriteInfo& row = w.sprites->list.emplace_back();
      row.id = id;
      for (int c = 0; c <= 6; ++c) {
        HpColorMatrix& colour = row.colors.emplace_back();
        colour.color = static_cast<EColor>(c);
        for (int h = 1; h <= 2; ++h) {
          colour.hp.push_back(engine::SpriteLibrary::Add({.name = SpriteName(id, static_cast<EColor>(c), h)}));
        }
      }
    }
    for (const char* name : {"Box",
                             "Oak",
                             "Ice",
                             "Lava",
                             "Prison",
                             "GiftBox",
                             "Double_Open",
                             "Double_Close",
                             "Bubble",
                             "clamBroken",
                             "clamOpen",
                             "DuckPond",
                             "poolHit",
                             "TimeBomb",
                             "TimeBombNoTime",
                             "LavaCreate",
                             "TurnSwitch",
                             "ChangeChameleon",
                             "TurnDestroy",
                             "MetalDestroy",
                             "CameraFalsh",
                             "Lamp",
                             "GoldMine",
                             "Inverse_Color_0",
                             "Inverse_Color_1"}) {
      engine::AudioClipLibrary::Add({.name = name, .length = 0.1f});
    }
    w.world.GetSystem<engine::AudioSystem>().SetBackend(std::make_unique<ClipRecorder>(clips));
    auto& sound = w.world.CreateObject("SoundManager").AddComponent<SoundManager>();
    sound.SFXSource.push_back(&sound.gameObject().AddComponent<engine::AudioSource>());
  }

  // A new block of that kind on cell (x, y) in place of the block of its layer there, made the
  // way every creator makes one.
  GameBlock* Place(EID id, int x, int y, EColor color = EColor::NONE, int hp = 1, int etc = 0) {
    GameBlock* block = w.registry->GetGameBlockOrNull(id);
    GameTile& cell = w.Cell(x, y);
    const BlockProperty* record = w.data->GetObstacleDataOrNULL(static_cast<int>(id));
    if (GameBlock* old = cell.GetBlockOrNULL(record ? record->depth : EDepth::NORMAL)) {
      cell.RemoveBlock(old);
      old->Clear();
    }
    w.registry->SetUpNewBlock(*block, cell, id, color, hp, etc);
    return block;
  }
  // Takes the block off its cell and back to the pool.
  void Take(GameBlock* block) {
    if (GameTile* cell = block->Tile()) cell->RemoveBlock(block);
    block->Clear();
  }
  GameBlock* Plain(int x, int y) const { return w.Cell(x, y).NormalBlock(); }
  // The block is still on the board, on that cell.
  static bool Stands(const GameBlock* block, const GameTile& cell) {
    const std::vector<GameBlock*> on = cell.Blocks();
    return block->Tile() == &cell && std::find(on.begin(), on.end(), block) != on.end();
  }

  // One obstacle phase, stepped until it reports its end; false when it did not end.
  bool RunPhase(int frameLimit = 600) {
    w.registry->ActiveObstacle();
    for (int frame = 0; frame < frameLimit && !w.registry->IsEndObstacleActive; ++frame) w.world.Step(1.f / 60.f);
    return w.registry->IsEndObstacleActive;
  }

  MissionKind& AddMission(EID id, int count, EColor color = EColor::NONE) {
    w.stage->preMissions.push_back(std::make_shared<MissionKind>(static_cast<int>(id), static_cast<int>(color), count));
    return *w.stage->preMissions.back();
  }
  int Score() const { return w.stage->PreScore; }
  // The clips played since the last call, in order.
  std::vector<std::string> TakeClips() {
    std::vector<std::string> taken = std::move(*clips);
    clips->clear();
    return taken;
  }

  BoardWorld w;
  std::shared_ptr<std::vector<std::string>> clips = std::make_shared<std::vector<std::string>>();
};

}  // namespace game::testing
