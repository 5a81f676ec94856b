#pragma once
// Starts the second analytics package, with crash reporting, its log and messaging on. Its API
// key is the setting "FLURRY_API_KEY" (20 upper-case letters and digits), read when the manager
// is made; without a valid key the package is not started. How much the package logs is the
// setting "FLURRY_LOG_LEVEL" (Verbose, Debug, Info, Warn or Error; Verbose when absent, Warn
// for a value it does not know).

#include <string>

#include "foundation/singleton.h"

namespace game {

class FlurryManager : public Singleton<FlurryManager> {
 public:
  FlurryManager();
  void Init();

 private:
  std::string FLURRY_API_KEY;
};

}  // namespace game
