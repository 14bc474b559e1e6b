// CRC-32 of the drawing file's blocks. A drawing holds one block per object,
// most of them a hundred bytes or so, where zlib's routine spends more on
// setting out than on the bytes; sixteen bytes a step through tables does
// them at the pace zlib keeps on long buffers, which it is left.
#include "platform/db/DrawingFile.h"

#include <array>
#include <cstdint>
#include <zlib.h>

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

std::uint64_t littleEndian64(const unsigned char *p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i)
    v = (v << 8) | p[i];
  return v;
}

} // namespace

Adesk::UInt32 crc32(const char *data, size_t size) {
  if (size >= kLongBlock)
    return static_cast<Adesk::UInt32>(
        ::crc32_z(0, reinterpret_cast<const Bytef *>(data), static_cast<z_size_t>(size)));
  const auto &t = tables().table;
  const auto *p = reinterpret_cast<const unsigned char *>(data);
  std::uint32_t c = 0xFFFFFFFFu;
  for (; size >= 16; p += 16, size -= 16) {
    const std::uint64_t a = littleEndian64(p) ^ c;
    const std::uint64_t b = littleEndian64(p + 8);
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
