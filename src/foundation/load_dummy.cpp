/*
 * Start launches a coroutine that waits 0.1 seconds and then loads the scene.
 */
#include "foundation/load_dummy.h"

#include "engine/core/world.h"

namespace game {

void LoadDummy::Start() {
  StartCoroutine(Dummy());
}

engine::Routine LoadDummy::Dummy() {
  co_await engine::WaitForSeconds{kWaitSeconds};
  world().LoadScene(kLoadSceneName);
}

}  // namespace game
