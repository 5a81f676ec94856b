#pragma once
// One refresh of the HUD's score bar: from the star level reached so far and the score, the
// bar's fill and the one star (if any) that this refresh lights. A refresh lights at most one
// star, so a score that passes two thresholds at once needs a second refresh for the second.

namespace game {

struct ScoreBarRefresh {
  int scoreLevel = 0;  // stars reached after this refresh, 0 to 3
  float fill = 0.f;    // 0 to 1
  int litStar = -1;    // the star lit by this refresh (0 to 2), or -1
};

// `scoreFraction` is the score as a fraction of 800 x moves; the thresholds are 200, 400 and
// 600 x moves.
ScoreBarRefresh RefreshScoreBar(int scoreLevel, int score, float scoreFraction, int star1Score, int star2Score,
                                int star3Score);

}  // namespace game
