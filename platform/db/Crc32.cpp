// CRC-32 of the drawing file's blocks. A drawing holds one block per object,
// most of them a few hundred bytes, where zlib's routine spends more on
// setting out than on the bytes. Where the processor multiplies without
// carries, blocks are folded sixty-four bytes a step (the reduction of the
// standard polynomial by carry-less products); elsewhere, and for what is
// left past the last sixteen, tables take sixteen bytes a step.
#include "platform/db/DrawingFile.h"
#include "platform/db/LittleEndian.h"

#include <array>
#include <cstdint>
#include <zlib.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMORA_CRC_FOLDING 1
#endif

namespace velmora {
namespace {

// Past this, zlib's own routine is the faster.
constexpr size_t kLongBlock = 16384;

struct Tables {
  // table[k][b]: the CRC of byte b followed by k zero bytes.
  std::array<std::array<std::uint32_t, 256>, 16> table;
  Tables() {
    for (std::uint32_t b = 0; b < 256; ++b) {
      std::uint32_t c = b;
      for (int bit = 0; bit < 8; ++bit)
        c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[0][b] = c;
    }
    for (size_t k = 1; k < table.size(); ++k)
      for (size_t b = 0; b < 256; ++b)
        table[k][b] = (table[k - 1][b] >> 8) ^ table[0][table[k - 1][b] & 255u];
  }
};

const Tables &tables() {
  static const Tables made;
  return made;
}

#ifdef VELMORA_CRC_FOLDING
// One lane carried forward by the power `by` and the next bytes added.
__attribute__((target("pclmul,sse4.1"))) inline __m128i foldInto(__m128i lane, __m128i by,
                                                                 __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(lane, by, 0x00);
  const __m128i high = _mm_clmulepi64_si128(lane, by, 0x11);
  return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// Folds a running (inverted) CRC over `size` bytes, a multiple of 16 and at
// least 64: four lanes of 128 bits folded forward 512 bits a step, then
// into one lane, then reduced to 32 bits (Barrett). The constants are
// powers of x modulo the polynomial, bit-reflected.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t fold(std::uint32_t crc,
                                                             const unsigned char *p,
                                                             size_t size) {
  const __m128i by4 = _mm_set_epi64x(0x01c6e41596LL, 0x0154442bd4LL);
  const __m128i by1 = _mm_set_epi64x(0x00ccaa009eLL, 0x01751997d0LL);
  const __m128i by64 = _mm_set_epi64x(0, 0x0163cd6124LL);
  const __m128i barrett = _mm_set_epi64x(0x01f7011641LL, 0x01db710641LL);
  const __m128i low32 = _mm_setr_epi32(-1, 0, 0, 0);
  auto load = [](const unsigned char *at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
  };
  __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i x2 = load(p + 16), x3 = load(p + 32), x4 = load(p + 48);
  p += 64;
  size -= 64;
  for (; size >= 64; p += 64, size -= 64) {
    x1 = foldInto(x1, by4, load(p));
    x2 = foldInto(x2, by4, load(p + 16));
    x3 = foldInto(x3, by4, load(p + 32));
    x4 = foldInto(x4, by4, load(p + 48));
  }
  x1 = foldInto(x1, by1, x2);
  x1 = foldInto(x1, by1, x3);
  x1 = foldInto(x1, by1, x4);
  for (; size >= 16; p += 16, size -= 16)
    x1 = foldInto(x1, by1, load(p));
  // 128 bits to 64, 64 to 32, then the remainder.
  __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, by1, 0x10));
  x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), by64, 0x00),
                    _mm_srli_si128(x, 4));
  __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x, low32), barrett, 0x10);
  q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), barrett, 0x00);
  return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, q), 1));
}

bool canFold() {
  static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return can;
}
#endif

} // namespace

Adesk::UInt32 crc32(const char *data, size_t size) {
  const auto *p = reinterpret_cast<const unsigned char *>(data);
  std::uint32_t c = 0xFFFFFFFFu;
#ifdef VELMORA_CRC_FOLDING
  if (size >= 64 && canFold()) {
    const size_t folded = size & ~size_t(15);
    c = fold(c, p, folded);
    p += folded;
    size -= folded;
  }
#endif
  if (size >= kLongBlock)
    return static_cast<Adesk::UInt32>(
        ::crc32_z(c ^ 0xFFFFFFFFu, p, static_cast<z_size_t>(size)));
  const auto &t = tables().table;
  for (; size >= 16; p += 16, size -= 16) {
    const std::uint64_t a = detail::loadLittleEndian<8>(p) ^ c;
    const std::uint64_t b = detail::loadLittleEndian<8>(p + 8);
    c = t[15][a & 255] ^ t[14][(a >> 8) & 255] ^ t[13][(a >> 16) & 255] ^ t[12][(a >> 24) & 255] ^
        t[11][(a >> 32) & 255] ^ t[10][(a >> 40) & 255] ^ t[9][(a >> 48) & 255] ^ t[8][a >> 56] ^
        t[7][b & 255] ^ t[6][(b >> 8) & 255] ^ t[5][(b >> 16) & 255] ^ t[4][(b >> 24) & 255] ^
        t[3][(b >> 32) & 255] ^ t[2][(b >> 40) & 255] ^ t[1][(b >> 48) & 255] ^ t[0][b >> 56];
  }
  for (; size > 0; ++p, --size)
    c = t[0][(c ^ *p) & 255u] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

} // namespace velmora
