/*
 * Stores drawing calls as a flat byte stream, an op code followed by its arguments, and replays it
 * with the matching SDL calls. The recording methods append to one buffer; DrawIfChanged compares
 * it with the buffer of the last drawn frame and, on a difference, swaps the two and lets Redraw
 * decode the result. The stream has no lengths or markers between calls, so each case in Redraw
 * must take the same types in the same order as its method put them. Begin has to precede each
 * frame, since the swap leaves old bytes in the recording buffer.
 */
#include "engine/sdl/frame_recorder.h"

#include <cstring>
#include <type_traits>

namespace engine::sdl {
namespace {

// Reads the recording back in the order FrameRecorder::Put wrote it.
class Reader {
 public:
  // Keeps bare pointers into the vector, which must not change while it is being read.
  explicit Reader(const std::vector<unsigned char>& bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  // Checked only between calls: Take itself has no bounds check and relies on each call having
  // been recorded whole.
  bool AtEnd() const { return at_ >= end_; }
  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, at_, sizeof value);
    at_ += sizeof value;
    return value;
  }
  // Copied out: the recording keeps no alignment.
  template <class T>
  const T* TakeArray(int count, std::vector<T>& into) {
    // The caller's vector is reused from call to call, so the returned pointer holds only until
    // the next TakeArray into the same vector.
    into.resize(static_cast<std::size_t>(count));
    std::memcpy(into.data(), at_, sizeof(T) * into.size());
    at_ += sizeof(T) * into.size();
    return into.data();
  }

 private:
  const unsigned char* at_;
  const unsigned char* end_;
};

}  // namespace

template <class T>
void FrameRecorder::Put(const T& value) {
  // Fields one by one, never whole structs with padding, so that equal calls give equal bytes.
  static_assert(std::is_trivially_copyable_v<T>);
  PutBytes(&value, sizeof value);
}

void FrameRecorder::PutBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  recording_.insert(recording_.end(), bytes, bytes + size);
}

void FrameRecorder::SetClip(const SDL_Rect* rect) {
  if (!rect) {
    // A missing rectangle gets its own op, as the stream has no way to mark an absent argument.
    PutOp(Op::ClearClip);
    return;
  }
  PutOp(Op::SetClip);
  for (int v : {rect->x, rect->y, rect->w, rect->h}) Put(v);
}

void FrameRecorder::SetDrawColor(SDL_Color color) {
  PutOp(Op::SetDrawColor);
  Put(color);
}

void FrameRecorder::Clear() {
  PutOp(Op::Clear);
}

void FrameRecorder::SetTextureTint(SDL_Texture* texture, SDL_Color color) {
  PutOp(Op::SetTextureTint);
  // Only the address is recorded, not the pixels. The texture must therefore outlive any Redraw of
  // this frame, and changed pixels have to show in the content key.
  Put(texture);
  Put(color);
}

void FrameRecorder::Copy(SDL_Texture* texture, const SDL_FRect& target) {
  PutOp(Op::Copy);
  Put(texture);
  Put(target);
}

void FrameRecorder::CopyEx(SDL_Texture* texture, const SDL_FRect& target, double angle, SDL_FPoint centre,
                           SDL_RendererFlip flip) {
  PutOp(Op::CopyEx);
  Put(texture);
  Put(target);
  Put(angle);
  Put(centre);
  Put(flip);
}

void FrameRecorder::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount) {
  PutOp(Op::Geometry);
  Put(texture);
  // The counts go ahead of the arrays because the reader needs them to know how many bytes follow.
  // A quad with 4 vertices of 20 bytes and 6 indices of 4 bytes adds 80 + 24 bytes after them.
  Put(vertexCount);
  Put(indexCount);
  // Vertices are stored as whole structs, past the field-by-field rule of Put; padding would bring
  // in stray bytes and make equal frames compare unequal.
  static_assert(sizeof(SDL_Vertex) == sizeof(SDL_FPoint) * 2 + sizeof(SDL_Color), "a vertex without padding");
  PutBytes(vertices, sizeof(SDL_Vertex) * static_cast<std::size_t>(vertexCount));
  PutBytes(indices, sizeof(int) * static_cast<std::size_t>(indexCount));
}

void FrameRecorder::FillRect(const SDL_FRect& rect) {
  PutOp(Op::FillRect);
  Put(rect);
}

bool FrameRecorder::DrawIfChanged(SDL_Renderer& renderer, std::uint64_t contentKey) {
  // The cheap tests come first, so the byte comparison runs only when the flag and the key leave
  // the question open.
  if (!invalid_ && contentKey == onScreenKey_ && recording_ == onScreen_) return false;
  invalid_ = false;
  onScreenKey_ = contentKey;
  // Swapping instead of copying keeps the memory of both buffers for the coming frames. It must
  // come before Redraw, which reads onScreen_.
  onScreen_.swap(recording_);
  Redraw(renderer);
  return true;
}

// Works from the last drawn frame, so it can be repeated at will; before the first one the buffer
// is empty and nothing is sent.
void FrameRecorder::Redraw(SDL_Renderer& renderer) const {
  Reader in(onScreen_);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  while (!in.AtEnd()) {
    // A case that took too few or too many bytes would shift all later reads and turn arguments
    // into op codes.
    switch (in.Take<Op>()) {
      case Op::SetClip: {
        SDL_Rect rect;
        // Separate statements fix the order of the reads; as arguments of one function call they
        // could run in any order.
        rect.x = in.Take<int>();
        rect.y = in.Take<int>();
        rect.w = in.Take<int>();
        rect.h = in.Take<int>();
        SDL_RenderSetClipRect(&renderer, &rect);
        break;
      }
      case Op::ClearClip:
        SDL_RenderSetClipRect(&renderer, nullptr);
        break;
      case Op::SetDrawColor: {
        const auto c = in.Take<SDL_Color>();
        SDL_SetRenderDrawColor(&renderer, c.r, c.g, c.b, c.a);
        break;
      }
      case Op::Clear:
        SDL_RenderClear(&renderer);
        break;
      case Op::SetTextureTint: {
        SDL_Texture* texture = in.Take<SDL_Texture*>();
        const auto c = in.Take<SDL_Color>();
        // SDL sets colour and alpha modulation through two calls, so the one recorded tint is
        // split here.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        break;
      }
      case Op::Copy: {
        SDL_Texture* texture = in.Take<SDL_Texture*>();
        const auto target = in.Take<SDL_FRect>();
        // The null source rectangle means the whole texture, which is why none is recorded.
        SDL_RenderCopyF(&renderer, texture, nullptr, &target);
        break;
      }
      case Op::CopyEx: {
        SDL_Texture* texture = in.Take<SDL_Texture*>();
        const auto target = in.Take<SDL_FRect>();
        const auto angle = in.Take<double>();
        const auto centre = in.Take<SDL_FPoint>();
        const auto flip = in.Take<SDL_RendererFlip>();
        SDL_RenderCopyExF(&renderer, texture, nullptr, &target, angle, &centre, flip);
        break;
      }
      case Op::Geometry: {
        SDL_Texture* texture = in.Take<SDL_Texture*>();
        const int vertexCount = in.Take<int>();
        const int indexCount = in.Take<int>();
        const SDL_Vertex* v = in.TakeArray(vertexCount, vertices);
        const int* i = in.TakeArray(indexCount, indices);
        SDL_RenderGeometry(&renderer, texture, v, vertexCount, i, indexCount);
        break;
      }
      case Op::FillRect: {
        const auto rect = in.Take<SDL_FRect>();
        SDL_RenderFillRectF(&renderer, &rect);
        break;
      }
    }
  }
}

}  // namespace engine::sdl
