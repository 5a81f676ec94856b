#pragma once
// Which point of a block of text sits at its anchor: shared by scene text meshes and interface
// labels, so both can be used in one file.

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

}  // namespace engine
