/*
 * Looks up a flight by item kind; a kind without its own case flies plain for 1.5 seconds.
 */
#include "turn/mission_item_flight.h"

namespace game {

MissionItemFlight MissionItemFlightOf(EID id) {
  switch (id) {
    case EID::ACTINIARIA:
      return {2, 0.8f, {}};
    case EID::DROP_RELIC1:
      return {1, 0.8f, "DropRelic_0"};
    case EID::DROP_RELIC2:
      return {1, 0.8f, "DropRelic_1"};
    // Unlike the first two drop relics, these start without a clip.
    case EID::DROP_RELIC3:
    case EID::RELIC_IN_INVISIBLE_BOX:
    case EID::TABLET:
    case EID::BIG_RELIC:
    case EID::CLIMBRELIC:
      return {1, 0.8f, {}};
    default:
      return {0, 1.5f, {}};
  }
}

}  // namespace game
