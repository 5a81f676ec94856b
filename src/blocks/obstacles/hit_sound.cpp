/*
 * Maps an obstacle kind to a clip name; for a few kinds the hit points left after the hit choose
 * between two clips.
 */
#include "blocks/obstacles/hit_sound.h"

namespace game {

std::string_view ObstacleHitSound(EID kind, int hpAfter) {
  switch (kind) {
    case EID::BOX:
    case EID::SHIELD:
      return "Box";
    case EID::OAK:
      return "Oak";
    case EID::GOLD:
      return "GoldMine";
    case EID::ICE:
      return "Ice";
    case EID::BOX_COLOR:
      return "ColorBox";
    case EID::GLASS_COLOR:
      return "ColorCup";
    case EID::LAVA:
      return "Lava";
    case EID::JAIL:
      return "Prison";
    case EID::BANDAGE:
      return "Band";
    case EID::GIFTBOX:
      return "GiftBox";
    case EID::TABLET_FLOOR:
      return "Sand";
    case EID::CHAMELEON:
    case EID::METAL_BOX:
      return "MetalDestroy";
    case EID::RELIC_IN_INVISIBLE_BOX:
    case EID::INVISIBLE_BOX:
      return "poolHit";
    case EID::ACTINIARIA:
      return "Lamp";
    case EID::TURN_BOX:
      return "TurnDestroy";
    case EID::DOUBLE:
      // One point left means the hit opened it, and zero means it broke; other values stay silent.
      return hpAfter == 1 ? "Double_Open" : hpAfter == 0 ? "Double_Close" : "";
    case EID::METAL_GRAVITY:
      return "Metal_Oak";
    case EID::INVERSE_GRAVITY:
      // The last hit sounds different: 1 left gives "Ice", 0 gives "Lava".
      return hpAfter > 0 ? "Ice" : "Lava";
    case EID::INVERSE_COLOR:
      return hpAfter > 0 ? "Inverse_Color_0" : "Inverse_Color_1";
    case EID::SOAP:
      return "Bubble";
    // Kinds not listed get an empty name, so a new obstacle is silent until it has a case here.
    default:
      return "";
  }
}

}  // namespace game
