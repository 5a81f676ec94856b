#pragma once
// A sound by name and its length; the backend finds the samples by name. Game code passes
// clips around by shared pointer.

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0.f;  // seconds at pitch 1
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
