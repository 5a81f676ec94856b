/*
 * Joins the three parallel object arrays, index by index, into decoded entries.
 */
#include "foundation/stage_encoding.h"

#include "foundation/stage_map_data.h"

namespace game {

std::vector<StageObject> ReadStageObjects(const StageMapData& data) {
  std::vector<StageObject> objects;
  for (std::size_t k = 0; k < data.object_XY.size(); ++k) {
    if (k >= data.object_EtcID.size() || k >= data.object_ColorHp.size()) continue;
    const int xy = data.object_XY[k];
    const int etcId = data.object_EtcID[k];
    const int colorHp = data.object_ColorHp[k];
    if (xy == -1 || etcId == -1 || colorHp == -1) break;
    // For example, 305, 2017 and 104 give cell (3, 5), id 17, etc 2, colour 1 and hp 4.
    objects.push_back(StageObject::Decode(xy, etcId, colorHp));
  }
  return objects;
}

}  // namespace game
