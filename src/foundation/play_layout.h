#pragma once
// Where the play screen's parts sit, in pixels of the 540 x 960 reference canvas: the HUD's band
// on top, the booster band at the bottom and the margin beside the board window. The board is
// fitted into the space the bands leave and centred there; the HUD lays itself out in its band.
// Designers edit assets/settings/play_layout.json; the launcher loads it at start-up.
//
//   {"canvas": [540, 960], "hudBand": 307.2, "boosterBand": 112.8, "sideMargin": 10.8}

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct PlayLayout {
  float canvasWidth = 540.f;
  float canvasHeight = 960.f;
  float hudBand = 307.2f;
  float boosterBand = 112.8f;
  float sideMargin = 10.8f;

  // Every number is checked; a bad one (or bands that leave no room for the board) is named
  // in `problem` and nothing is returned.
  static std::optional<PlayLayout> FromJson(std::string_view json, std::string& problem);
  // Reads "settings/play_layout" into Current(); a missing or bad file keeps the defaults
  // above, with one log line.
  static void Load();
  static const PlayLayout& Current();
  static void SetCurrent(const PlayLayout& layout);

  // Reference pixels per scene unit: the largest scale at which a board window `windowSide`
  // units square fits between the margins and between the bands.
  float PixelsPerUnit(float windowSide) const;
  // The camera's orthographic half height for a screen of `width` x `height` pixels: the
  // reference fit on screens at least as wide as the canvas, and on narrower ones as much
  // more height as keeps the board window and its margins in the width.
  float CameraHalfHeight(float windowSide, int width, int height) const;
  // How far the board window's centre sits below the camera's, in scene units, so that the
  // window is centred in the space between the bands.
  float WindowBelowCamera(float windowSide) const;
};

}  // namespace game
