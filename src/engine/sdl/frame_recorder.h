#pragma once
// The drawing calls of one frame, recorded instead of sent to the renderer at once. A frame whose
// calls are the very ones of the frame on screen (same textures, same places, same colours, same
// window size, no new text texture) is neither drawn nor shown again: a window sitting idle costs
// the building of its lists, not the painting of its pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class FrameRecorder {
 public:
  // Starts a frame's recording.
  void Begin() { recording_.clear(); }

  // The renderer's calls the drawers make, recorded in order.
  void SetClip(const SDL_Rect* rect);  // nullptr: none
  void SetDrawColor(SDL_Color color);
  void Clear();
  void SetTextureTint(SDL_Texture* texture, SDL_Color color);  // colour and alpha modulation
  void Copy(SDL_Texture* texture, const SDL_FRect& target);
  void CopyEx(SDL_Texture* texture, const SDL_FRect& target, double angle, SDL_FPoint centre, SDL_RendererFlip flip);
  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  void FillRect(const SDL_FRect& rect);

  // Ends the recording: when the frame differs from the one last drawn (or a redraw was asked
  // for), sends its calls to `renderer` and returns true; otherwise draws nothing.
  // `contentKey` stands for what the calls cannot show, such as the window size, or a texture
  // made anew at the address a dropped one had.
  bool DrawIfChanged(SDL_Renderer& renderer, std::uint64_t contentKey);
  // Sends the last recorded frame's calls again (a screenshot needs the pixels of a frame that
  // was not drawn anew).
  void Redraw(SDL_Renderer& renderer) const;
  // The next frame is drawn whatever it holds (the window was uncovered or its pixels lost).
  void Invalidate() { invalid_ = true; }

 private:
  enum class Op : std::uint8_t {
    SetClip,
    ClearClip,
    SetDrawColor,
    Clear,
    SetTextureTint,
    Copy,
    CopyEx,
    Geometry,
    FillRect
  };

  template <class T>
  void Put(const T& value);
  void PutOp(Op op) { Put(op); }
  void PutBytes(const void* data, std::size_t size);

  std::vector<unsigned char> recording_;
  std::vector<unsigned char> onScreen_;  // the calls of the frame last drawn
  std::uint64_t onScreenKey_ = 0;
  bool invalid_ = true;
};

}  // namespace engine::sdl
