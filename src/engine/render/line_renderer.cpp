/*
 * Stores a polyline's points and works out its width, colour and scene positions on request.
 * Indexed access is checked against the current count, so SetPositionCount or SetPositions must
 * make room before SetPosition can write.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // A negative count empties the line; cast unchecked, it would become a huge size.
  positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("line '" + gameObject().Name() + "' has " + std::to_string(PositionCount()) + " positions; position " +
               std::to_string(index) + " ignored");
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vector3::Zero();
  return positions_[static_cast<std::size_t>(index)];
}

float LineRenderer::WidthAt(float along) const {
  const float width = mathf::LerpUnclamped(startWidth, endWidth, along);
  // Without keys the blend stands alone. Widths 2 and 4 at 0.5 blend to 3; a curve value of 0.5
  // there gives 1.5.
  return widthCurve.Length() > 0 ? width * widthCurve.Evaluate(along) : width;
}

Color LineRenderer::ColorAt(float along) const {
  return colorGradient.IsEmpty() ? mathf::Lerp(startColor, endColor, along) : colorGradient.Evaluate(along);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> world;
  world.reserve(positions_.size());
  for (const Vector3& p : positions_) world.push_back(transform().TransformPoint(p));
  return world;
}

}  // namespace engine
