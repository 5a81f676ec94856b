#include <string>

#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "effects/particle_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "turn/auto_play.h"
#include "turn/logic_context.h"
#include "turn/logic_states.h"
#include "turn/tutorial_controller.h"

namespace game::LogicStates {
namespace {

constexpr float kTapHintSeconds = 3.f;
constexpr float kGravityHintSeconds = 7.f;

// Tells the automatic player, if one listens, how this try of the stage ended.
void ReportStageEnd(const StageManager& stage, bool cleared) {
  engine::World& world = stage.world();
  const AutoPlay& autoPlay = AutoPlay::Of(world);
  if (autoPlay.onStageEnd) autoPlay.onStageEnd(PlayState::Of(world).StageNumber, cleared, stage.PreMoveCount);
}

}  // namespace

void WaitUserInputLogic::EnterVictory() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  ctx->ChangeTo<VictoryLogic>();
  ReportStageEnd(ctx->stage, true);
}

void WaitUserInputLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  StageManager& stage = ctx->stage;
  BlockManager& blocks = ctx->blocks;
  TileManager& board = ctx->board;

  // The rainbow sequence owns the loop; it leaves this unnamed state for the drop state.
  if (blocks.isRainbowCoroutine) return;
  STATE_NAME = "WAITUSERINPUT";
  StateTime = 0.f;
  blocks.SetBlockPosition();

  // The clear result is open (after the bonus, or at once by a skip): nothing is left to decide,
  // and going on to the bonus state again would restart its routines every other frame.
  if (stage.IsSkipOn || stage.GameClear) return;
  // While the start tour shows the other sub-maps nothing is decided (no window move, no
  // shuffle, no tap); the Update enters afresh once the tour has ended.
  if (!board.IsMultiCameraWorkEnd()) {
    isTourWait = true;
    return;
  }

  if (stage.VictoryPopupShow && !stage.GameClear) {
    if (blocks.IsActiveBomb()) {
      ctx->ChangeTo<BonusBombLogic>();
    } else {
      for (int i = 0; i < 3; ++i) stage.SetScoreUI();  // one star per call
      stage.ShowClearPopup();
    }
    return;
  }
  if (stage.VictoryLogicShow) {
    ctx->ChangeTo<BonusBombLogic>();
    return;
  }
  if (stage.IsStageClear()) {
    if (ctx->play.CollectAnimCount != 0) {
      isVictoryWait = true;
      return;
    }
    EnterVictory();
    return;
  }
  // Only when there is a sub-map to go to: on the last one the camera would not move, and
  // without the camera's end nothing would ever leave this state.
  if (board.IsMultiMap() && board.HasNextMap()) {
    if (stage.IsMissionClearInPreMap()) {
      blocks.DestroyInvisibleBox();
      board.GoNextMap();
      return;
    }
    // The window followed the relics part of the way: the camera's end brings a fresh pop state,
    // and nothing is decided over a window the camera does not show yet.
    if (ctx->play.CameraIsMoving) return;
  }
  if (stage.PreMoveCount <= 5) stage.ShowFiveCountPopup();
  hintInfo = groupsSearched ? blocks.LastHintCheck() : blocks.BlastHintCheck();
  if (!hintInfo) {
    isShuffle = true;
    board.SetShuffleTile();
    stage.SetShufflePopup();
    blocks.IsSwapAble = false;
    return;
  }
  isShuffle = false;
  if (stage.PreMoveCount < 1 && !stage.IsAddMoveCount) {
    // The last move's items land on the HUD before the stage is given up.
    if (ctx->play.CollectAnimCount != 0) {
      isFailWait = true;
      return;
    }
    stage.ShowFailPopup();
    ReportStageEnd(stage, false);
    return;
  }
  stage.TutorialConditionClear(ETutorialCondition::SWAP);
  stage.ComboEnd();
  blocks.IsSwapAble = true;
  // The automatic player's tap stays pending, so the next Update counts it as this wait's move.
  if (AutoPlay::Of(stage.world()).tapsByItself) PlayByItself();
}

void WaitUserInputLogic::PlayByItself() {
  const auto ctx = LogicContext::Find();
  // A state that changed away (after a shuffle found a group) leaves the move to the new one.
  if (!ctx || autoMovePlayed || ctx->logic.Machine().GetCurrentState() != this) return;
  StageManager& stage = ctx->stage;
  BlockManager& blocks = ctx->blocks;
  TileManager& board = ctx->board;
  TutorialController* tutorial = stage.IsTutorialActive() ? stage.Tutorial() : nullptr;
  if (tutorial && tutorial->Condition() == ETutorialCondition::TOUCH) {
    stage.TutorialBackgroundTouch();  // taken once the touch delay has run out
    return;
  }
  if (tutorial && tutorial->Condition() == ETutorialCondition::SWAP) {
    autoMovePlayed = true;
    GameTile* cell = board.GetTileOrNull(tutorial->SwapPosition());
    if (tutorial->SwapDirection() != EDirection::NONE) {
      if (cell) cell->Swap(tutorial->SwapDirection());
      if (blocks.IsSwapHeld()) return;
    } else {
      if (cell && cell->NormalBlock()) board.ClickBlock(cell->NormalBlock());
      if (blocks.BlastTouchCheck()) return;
    }
    // A chapter whose move cannot be made would hold the automatic player for ever.
    engine::Log::Warning("AutoPlay: chapter " + std::to_string(tutorial->ChapterNumber() + 1) +
                         " of the tutorial asks for a move that cannot be made; the tutorial ends");
    stage.TutorialEnd();
  }
  if (tutorial && tutorial->Condition() != ETutorialCondition::NONE) return;
  if (!hintInfo) return;
  autoMovePlayed = true;
  board.ClickBlock(hintInfo.Get());
}

bool WaitUserInputLogic::ResolveSwap() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return false;
  BlockManager& blocks = ctx->blocks;
  StageManager& stage = ctx->stage;
  if (blocks.IsSwapHeld()) {
    blocks.IsSwapAble = false;
    swapHoldsTaps = true;
    if (!blocks.IsSwapEnd()) return true;
    if (blocks.IsCombineBlocks()) {
      ctx->play.ObstacleActive = false;
      stage.Move();
      ctx->ChangeTo<CombineBombLogic>();
      return true;
    }
    if (blocks.PopSwapMatch()) {
      ctx->play.ObstacleActive = false;
      stage.Move();
      ctx->ChangeTo<CombineMoveLogic>();  // waits for the shapes' blocks to reach their masters
      return true;
    }
    // No line of three: the blocks go back and no move is counted.
    blocks.ReverseSwap();
    if (AutoPlay::Of(stage.world()).tapsByItself && stage.IsTutorialActive()) {
      engine::Log::Warning("AutoPlay: the tutorial's swap makes no line; the tutorial ends");
      stage.TutorialEnd();
      autoMovePlayed = false;
    }
    return true;
  }
  if (!swapHoldsTaps) return false;
  if (blocks.SwapCount() != 0) return true;
  swapHoldsTaps = false;
  blocks.IsSwapAble = true;
  return false;
}

void WaitUserInputLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  StageManager& stage = ctx->stage;
  BlockManager& blocks = ctx->blocks;
  TileManager& board = ctx->board;
  const float dt = engine::Time::DeltaTime();

  const PlayState& play = ctx->play;
  if (isTourWait) {
    if (board.IsMultiCameraWorkEnd() && !play.CameraIsMoving) ctx->ChangeTo<WaitUserInputLogic>();
    return;
  }
  if (blocks.isRainbowCoroutine || play.CameraIsMoving || stage.GameClear || stage.IsSkipOn || play.AnimCount != 0 ||
      play.RainbowCount != 0 || board.IsBombing()) {
    return;
  }
  if (isFailWait) {
    if (ctx->play.CollectAnimCount == 0) ctx->ChangeTo<WaitUserInputLogic>();
    return;
  }
  bool hintOnly = false;
  if (isVictoryWait) {
    if (ctx->play.CollectAnimCount == 0) {
      isVictoryWait = false;
      EnterVictory();
    }
    hintOnly = true;
  }
  if (!hintOnly) {
    gravityTime += dt;
    if (gravityTime > kGravityHintSeconds) {
      gravityTime = 0.f;
      if (!stage.IsTutorialActive()) board.ShowGravity();
    }
    if (!board.ShuffleOn && isShuffle) {
      hintInfo = blocks.BlastHintCheck();
      isShuffle = false;
      if (hintInfo) {
        blocks.ClearPopCondition();
        ctx->ChangeTo<WaitUserInputLogic>();
        hintInfo.Reset();
      } else {
        blocks.ClearPopCondition();
        blocks.IsSwapAble = true;
        if (stage.PreMoveCount <= 0 && !stage.IsStageClear()) stage.ShowFailPopup();
      }
    }
    if (AutoPlay::Of(stage.world()).tapsByItself && !isShuffle) PlayByItself();
    if (ResolveSwap()) return;
    if (blocks.BlastTouchCheck()) {
      const bool combine = blocks.BlastCombineCheck();
      ctx->play.ObstacleActive = false;  // the obstacle phase is owed for this move
      stage.Move();
      if (combine) {
        ctx->ChangeTo<CombineBombLogic>();
      } else {
        ctx->ChangeTo<CombineMoveLogic>();
      }
      return;
    }
  }
  if (StateTime > kTapHintSeconds) {
    if (hintInfo) {
      if (!stage.IsTutorialActive()) {
        for (auto& piece : blocks.BlastHintShow(hintInfo.Get(), isHintShow)) _hintParticles.push_back(piece);
        isHintShow = true;
      }
      StateTime = 0.f;
    }
  }
  StateTime += dt;
}

void WaitUserInputLogic::Exit() {
  const auto ctx = LogicContext::Find();
  if (ctx) ctx->stage.HideHand();
  StateTime = 0.f;
  // The outline pieces go whatever became of the hint block meanwhile.
  if (ParticleManager* particles = ParticleManager::GetInstance()) {
    for (auto& piece : _hintParticles) particles->DestroyParticle(piece.Get());
  }
  _hintParticles.clear();
  if (ctx) ctx->blocks.IsSwapAble = false;
}

}  // namespace game::LogicStates
