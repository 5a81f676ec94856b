#pragma once
// The block registry of a stage: every live block, the factories that make blocks and big
// objects from their templates by kind, the kind questions, the block sprites, the operations
// over every block, and the state of the blast rules that act on the tappable groups.

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "blocks/e_color.h"
#include "blocks/e_combine.h"
#include "blocks/eid.h"
#include "board/cell_position.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "foundation/singleton.h"
#include "turn/e_block_kind.h"

namespace game {

class GameBlock;
class SpriteContainer;

class BlockManager : public Singleton<BlockManager> {
 public:
  // Bonus missiles in flight at the end of a stage.
  inline static int FireworkCount = 0;

  // Set in the scene, or found by name at Init.
  engine::Handle<SpriteContainer> spriteContainer;
  // The coloured parts of the big colour-side object, by EColor (RED to ORANGE).
  std::vector<engine::SpritePtr> bigSideColorPartSprite;

  // Stage start: fills the kind tables. Runs on a new or cleared registry only.
  void Init();
  // The editor's stop of a test play: every block back to the pool, every table emptied.
  void Clear();

  // Factories.
  GameBlock* GetGameBlockOrNull(EID id);
  engine::GameObject* GetBigObject(EID id);
  CellPosition GetBigObjSize(EID id) const;
  bool IsBigBlock(EID id) const;

  // Kind questions.
  EBlockKind GetBlockKind(EID id) const;
  static bool IsJamHater(EID id);
  std::vector<GameBlock*> GetBlocksToUseID(EID id) const;
  int GetCountToUseIDandPreview(EID id) const;
  GameBlock* GetConnectBlockOrNull(const GameBlock* block, EDirection direction) const;

  // Sprites.
  engine::SpritePtr GetBlockSprite(EID id, EColor color, int hp) const;
  engine::SpritePtr GetBlockSprite(EID id, std::string_view spriteName) const;
  engine::SpritePtr GetMissionSprite(EID id) const;
  engine::SpritePtr GetBigSideColorSprite(EColor color) const;

  // Over every registered block, in registration order.
  void RemoveBlockFromList(GameBlock* block);
  void SetBlockPosition();
  void HighlightOff();
  void SetBlockCollider(bool value);
  // The live blocks in registration order.
  std::vector<GameBlock*> Blocks() const;

  // Tappable groups and the start board's line test.
  GameBlock* BlastHintCheck();
  bool BlastHintCheck_Bool() { return BlastHintCheck() != nullptr; }
  bool PopCheck(bool isFirstSetting);
  bool NormalPopCheck(const std::vector<GameBlock*>& floodBlocks, bool isFirstSetting);
  void ClearPopCondition();
  // The groups of the last search.
  std::vector<std::vector<GameBlock*>> PopList() const;

  float DragRange() const { return dragRange; }
  bool IsSwapAble = false;
  bool IsEndObstacleActive = false;
  int RelicCoolTime1 = 1;
  int RelicCoolTime2 = 1;
  int SwapCount() const { return swapCount; }
  bool HasJamInCombine() const { return hasJamInCombine; }
  int CombineMoveCount() const { return combineMoveCount; }
  bool IsRainbowCoroutine() const { return isRainbowCoroutine; }
  bool RainbowsNextPop() const { return rainbowsNextPop; }
  GameBlock* TouchBlock() const { return touchBlock.Get(); }

 private:
  friend class BlockManagerTestAccess;

  void InitCombine();
  void InitBlockKind();
  void ResetBlastState();

  float dragRange = 0.5f;
  int combineMoveCount = 0;
  std::map<int, ECombine> combines;
  std::vector<engine::Handle<GameBlock>> blockList;
  std::vector<std::vector<engine::Handle<GameBlock>>> popList;
  std::vector<EID> bigObjList;
  std::map<EID, CellPosition> bigSizeDictionary;
  std::vector<std::pair<EBlockKind, std::vector<EID>>> blockKindList;
  ECombine combine = ECombine::NONE;
  bool hasJamInCombine = false;
  engine::Handle<GameBlock> touchBlock;
  std::vector<engine::Handle<GameBlock>> popBlocks;
  int swapCount = 0;
  int clearBombCount = 0;
  bool rainbowsNextPop = false;
  bool isRainbowCoroutine = false;
  bool clearing = false;
};

}  // namespace game
