#pragma once
// A polyline through its positions, its width and colour running from start to end (the
// lightning of the rainbow special). Positions are in the scene unless `useWorldSpace` is off,
// when they are in the object's own space.
//
// Along the line (0 at the first position, 1 at the last, by length) the width is the blend of
// `startWidth` and `endWidth` times `widthCurve` where it has keys, and the colour is
// `colorGradient` where it has keys, else the blend of `startColor` and `endColor`. A material
// with a texture stretches it along the line (u) and across it (v), by its scale and offset.

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  float startWidth = 1.f;
  float endWidth = 1.f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  AnimationCurve widthCurve;
  Gradient colorGradient;
  MaterialPtr material;

  float WidthAt(float along) const;
  Color ColorAt(float along) const;

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // New positions are at the origin; fewer drops the last ones.
  void SetPositionCount(int count);
  // An index outside the positions is logged and ignored (reads give the origin).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& Positions() const { return positions_; }
  // The positions in the scene, whichever space they are kept in.
  std::vector<Vector3> WorldPositions() const;

  DrawKind Kind() const override { return DrawKind::Line; }
  Color DrawColor() const override { return startColor; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
