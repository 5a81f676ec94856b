/*
 * Computes an MD5 digest by feeding bytes through a 64-byte block. Md5Hex makes a fresh hasher,
 * passes it the whole input through Update, and spells out what Finish returns. Update hands each
 * full block to Transform, which folds it into the four state words, and keeps the rest for later.
 * Finish pads through Update as well, so a hasher serves one message only.
 */
#include "engine/platform/md5.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// MD5 as RFC 1321 gives it, written out here: the checks need nothing else of a crypto library,
// and loading one cost every start more than all the checks of a session.
class Md5 {
 public:
  // Tops up a partly filled block first, then hashes whole blocks straight from the input and
  // stores the remainder. On a fresh hasher, 70 bytes give one Transform and leave 6 bytes in
  // block_.
  void Update(const unsigned char* bytes, std::size_t size) {
    std::size_t used = static_cast<std::size_t>(length_ % 64);
    length_ += size;
    if (used > 0) {
      const std::size_t take = std::min(size, 64 - used);
      std::memcpy(block_.data() + used, bytes, take);
      bytes += take;
      size -= take;
      used += take;
      // Still short of a full block: the bytes wait in block_, and falling through would overwrite
      // its start.
      if (used < 64) return;
      Transform(block_.data());
    }
    for (; size >= 64; bytes += 64, size -= 64) Transform(bytes);
    std::memcpy(block_.data(), bytes, size);
  }

  std::array<unsigned char, 16> Finish() {
    // Taken before the padding, because Update adds the padding to length_ too.
    const std::uint64_t bits = length_ * 8;
    static constexpr unsigned char kPadding[64] = {0x80};
    const std::size_t used = static_cast<std::size_t>(length_ % 64);
    // Pads to 56 bytes past a block boundary, leaving room for the 8-byte length. With 3 bytes
    // used it adds 53; with 60 used it adds 60 and spills into another block. At least one byte,
    // the 0x80, is added, and at most 64.
    Update(kPadding, used < 56 ? 56 - used : 120 - used);
    unsigned char tail[8];
    for (int i = 0; i < 8; ++i) tail[i] = static_cast<unsigned char>(bits >> (8 * i));
    // These 8 bytes complete the block, so this call runs the last Transform.
    Update(tail, 8);
    std::array<unsigned char, 16> digest{};
    for (int i = 0; i < 16; ++i) digest[i] = static_cast<unsigned char>(state_[i / 4] >> (8 * (i % 4)));
    return digest;
  }

 private:
  // s must stay within 1 to 31, since a shift by 32 is undefined; kShifts keeps to 4 to 23.
  static std::uint32_t Rotate(std::uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

  void Transform(const unsigned char* block) {
    static constexpr int kShifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    // floor(2^32 * abs(sin(i + 1))).
    static constexpr std::uint32_t kSines[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    std::uint32_t words[16];
    // Assembles little-endian words byte by byte, so the result does not depend on the host's byte
    // order or on alignment.
    for (int i = 0; i < 16; ++i) {
      words[i] = static_cast<std::uint32_t>(block[i * 4]) | static_cast<std::uint32_t>(block[i * 4 + 1]) << 8 |
                 static_cast<std::uint32_t>(block[i * 4 + 2]) << 16 |
                 static_cast<std::uint32_t>(block[i * 4 + 3]) << 24;
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f = 0;
      int g = 0;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        // Each round visits all 16 words in its own order: here i = 16, 17, 18 read words 1, 6,
        // 11.
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      // d is saved first because the shuffle below overwrites it while a is still needed for the
      // sum.
      const std::uint32_t next = d;
      d = c;
      c = b;
      b = b + Rotate(a + f + kSines[i] + words[g], kShifts[i]);
      a = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
  }

  std::uint32_t state_[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  // Bytes taken so far; modulo 64 it also tells how full block_ is.
  std::uint64_t length_ = 0;
  std::array<unsigned char, 64> block_{};
};

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  Md5 md5;
  md5.Update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(32);
  for (const unsigned char byte : md5.Finish()) {
    hex.push_back(kHex[byte >> 4]);
    hex.push_back(kHex[byte & 0x0f]);
  }
  return hex;
}

}  // namespace engine
