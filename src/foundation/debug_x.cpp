/*
 * Passes each message on unchanged to the engine's log, at Info or Error level.
 */
#include "foundation/debug_x.h"

#include "engine/core/log.h"

namespace game {

void DebugX::Log(std::string_view msg) {
  engine::Log::Info(msg);
}

void DebugX::LogError(std::string_view msg) {
  engine::Log::Error(msg);
}

}  // namespace game
