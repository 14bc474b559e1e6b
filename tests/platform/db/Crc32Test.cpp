// The drawing file's CRC-32 against the standard check value and against the
// polynomial worked out bit by bit, for every length a block of tables and
// its tail can split, from every alignment.
#include "platform/db/DrawingFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::uint32_t bitByBit(const std::string &bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    c ^= byte;
    for (int bit = 0; bit < 8; ++bit)
      c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

TEST(Crc32, GivesTheCheckValueOfTheStandardPolynomial) {
  EXPECT_EQ(velmora::crc32("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(velmora::crc32("", 0), 0u);
}

TEST(Crc32, AgreesWithTheBitwiseSumForEveryLengthAndAlignment) {
  std::string bytes(40000, '\0');
  std::uint32_t seed = 12345;
  for (char &c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  for (size_t offset = 0; offset < 8; ++offset)
    for (size_t length = 0; length < 300; ++length) {
      const std::string piece = bytes.substr(offset, length);
      EXPECT_EQ(velmora::crc32(bytes.data() + offset, length), bitByBit(piece))
          << offset << " " << length;
    }
  // Blocks long enough to go to zlib, and either side of where they do.
  for (size_t length : {16383u, 16384u, 16385u, 40000u})
    EXPECT_EQ(velmora::crc32(bytes.data(), length), bitByBit(bytes.substr(0, length))) << length;
}

} // namespace
