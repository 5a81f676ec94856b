#include "turn/score_bar.h"

#include <algorithm>

namespace game {
namespace {

float Clamp(float x, float lo, float hi) {
  return std::max(std::min(x, hi), lo);
}

// The bar of each star level, below and at its threshold: the bar moves faster over the first
// star so that an early score already shows.
float FillAtLevel(int level, float f) {
  switch (level) {
    case 0:
      return std::min(2.4f * f, 0.4f);
    case 1:
      return Clamp(1.6f * f, 0.4f, 0.65f);
    case 2:
      return Clamp(1.4f * f, 0.65f, 0.9f);
    default:
      return std::max(f, 0.9f);
  }
}

}  // namespace

ScoreBarRefresh RefreshScoreBar(int scoreLevel, int score, float scoreFraction, int star1Score, int star2Score,
                                int star3Score) {
  const int level = std::clamp(scoreLevel, 0, 3);
  const int thresholds[] = {star1Score, star2Score, star3Score};
  if (level < 3 && score >= thresholds[level]) {
    return {level + 1, FillAtLevel(level + 1, scoreFraction), level};
  }
  return {level, FillAtLevel(level, scoreFraction), -1};
}

}  // namespace game
