/*
 * Creates the one shared agent on first use.
 */
#include "sdk/attribution_agent.h"

namespace sdk {

AttributionAgent& AttributionAgent::Instance() {
  static AttributionAgent agent;
  return agent;
}

}  // namespace sdk
