// Unsigned values of N bytes, least significant first, as filers and
// drawing files store them. Each is one load (and on a big-endian machine
// one swap): a loop of shifts over the bytes is what the compiler leaves
// when it does not unroll, and readers take such values many times a record.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace velmora::detail {

template <std::size_t N> std::uint64_t loadLittleEndian(const void *at) {
  static_assert(N == 1 || N == 2 || N == 4 || N == 8, "a value of 1, 2, 4 or 8 bytes");
  if constexpr (N == 1) {
    return *static_cast<const unsigned char *>(at);
  } else {
    using Word = std::conditional_t<N == 2, std::uint16_t,
                                    std::conditional_t<N == 4, std::uint32_t, std::uint64_t>>;
    Word word;
    std::memcpy(&word, at, N);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    if constexpr (N == 2)
      word = __builtin_bswap16(word);
    else if constexpr (N == 4)
      word = __builtin_bswap32(word);
    else
      word = __builtin_bswap64(word);
#endif
    return word;
  }
}

} // namespace velmora::detail
