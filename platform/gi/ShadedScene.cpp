#include "platform/gi/ShadedScene.h"

#include "platform/gi/OrderedPool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {
namespace {

// Fixed-point with two decimals, appended; never "-0.00". Picture numbers
// are floats: rounded to hundredths (ties to even) and written as an
// integer, they read as the general conversion writes them, at a quarter of
// its cost; numbers past any picture go through the general conversion.
// The hundredths a number is written as (numbers past any picture as
// themselves): two numbers read the same in a picture when these are equal.
// A number rounded to a whole one, halves to even, as nearbyint rounds it
// in the default mode; here, without a call, for every number written.
inline double whole(double x) {
  constexpr double kShift = 4503599627370496.0; // past it every double is whole
  if (!(std::fabs(x) < kShift))
    return x;
  return x >= 0.0 ? (x + kShift) - kShift : (x - kShift) + kShift;
}

inline double shownHundredths(double value) {
  return std::fabs(value) < 1.0e15 ? whole(value * 100.0) + 0.0 : value;
}

const char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                     "34353637383940414243444546474849505152535455565758596061626364656667"
                     "6869707172737475767778798081828384858687888990919293949596979899";

// A picture's number (its hundredths below a million either way) as its
// characters in one word, first character lowest, and how many there are,
// eight at most; false for any other number. Made as four digits, the
// point and two, shifted past the digits that do not count, the sign put
// in front.
inline bool wordOf(double value, std::uint64_t &word, size_t &length) {
  if (!(std::fabs(value) < 1.0e15))
    return false;
  const long long hundredths = static_cast<long long>(shownHundredths(value));
  if (!(hundredths > -1000000 && hundredths < 1000000))
    return false;
  const std::uint32_t n = static_cast<std::uint32_t>(hundredths < 0 ? -hundredths : hundredths);
  const std::uint32_t units = n / 100;
  const std::uint32_t part = n % 100;
  const auto pair = [](std::uint32_t two) {
    std::uint16_t chars;
    std::memcpy(&chars, kPairs + 2 * two, 2);
    return std::uint64_t(chars);
  };
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "characters lowest first");
  const std::uint64_t text = pair(units / 100) | pair(units % 100) << 16 |
                             std::uint64_t('.') << 32 | pair(part) << 40;
  const int digits = 1 + (units >= 10) + (units >= 100) + (units >= 1000);
  word = text >> (8 * (4 - digits));
  length = static_cast<size_t>(digits) + 3;
  if (hundredths < 0) {
    word = word << 8 | '-';
    ++length;
  }
  return true;
}

// Writes the number at `at` (at most 48 characters for any float, more
// only for doubles past any picture) and answers the end. A picture's
// numbers are written in one move of eight characters (the room after is
// written over).
char *putNumber(char *at, double value) {
  std::uint64_t word = 0;
  size_t characters = 0;
  if (wordOf(value, word, characters)) {
    std::memcpy(at, &word, 8);
    return at + characters;
  }
  if (std::fabs(value) < 1.0e15) {
    const long long hundredths = static_cast<long long>(shownHundredths(value));
    unsigned long long n = hundredths < 0 ? 0ull - static_cast<unsigned long long>(hundredths)
                                          : static_cast<unsigned long long>(hundredths);
    if (hundredths < 0)
      *at++ = '-';
    // The whole part's digits, one at least.
    size_t digits = 1;
    for (unsigned long long whole = n / 100; whole >= 10; whole /= 10)
      ++digits;
    char *const end = at + digits + 3;
    char *from = end;
    from -= 2;
    std::memcpy(from, kPairs + 2 * (n % 100), 2);
    *--from = '.';
    n /= 100;
    while (n >= 100) {
      from -= 2;
      std::memcpy(from, kPairs + 2 * (n % 100), 2);
      n /= 100;
    }
    if (n >= 10) {
      from -= 2;
      std::memcpy(from, kPairs + 2 * n, 2);
    } else {
      *--from = static_cast<char>('0' + n);
    }
    return end;
  }
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc()) {
    *at = '0';
    return at + 1;
  }
  const char *from = buffer;
  if (result.ptr - buffer == 5 && std::memcmp(buffer, "-0.00", 5) == 0)
    ++from;
  const size_t length = static_cast<size_t>(result.ptr - from);
  std::memcpy(at, from, length);
  return at + length;
}

char *putHex(char *at, std::uint32_t rgb) {
  static const char kHex[] = "0123456789abcdef";
  *at++ = '#';
  for (int i = 0; i < 6; ++i)
    *at++ = kHex[(rgb >> (20 - 4 * i)) & 15];
  return at;
}

// "#rrggbb" as one word (first character lowest), to be written in one
// move of eight characters where the eighth is written over.
std::uint64_t hexWord(std::uint32_t rgb) {
  static const char kHex[] = "0123456789abcdef";
  std::uint64_t word = '#';
  for (int i = 0; i < 6; ++i)
    word |= std::uint64_t(static_cast<unsigned char>(kHex[(rgb >> (20 - 4 * i)) & 15]))
            << (8 * (i + 1));
  return word;
}

template <size_t N> char *putText(char *at, const char (&text)[N]) {
  std::memcpy(at, text, N - 1);
  return at + N - 1;
}

} // namespace

namespace {

// Tie runs wider than this are taken in pieces of this many, so that
// ordering them costs a bounded amount for each piece drawn.
constexpr size_t kWidestTie = 48;

struct Box {
  float x0, y0, x1, y1;
  // Without a branch a comparison: the answer is as often yes as no.
  bool meets(const Box &o) const {
    return (x0 <= o.x1) & (o.x0 <= x1) & (y0 <= o.y1) & (o.y0 <= y1);
  }
};

// Which of the first `count` boxes (given corner by corner) meet `box`, a
// bit each, as Box::meets answers; four at a time where the processor
// compares four floats at once.
std::uint64_t earlierMet(const Box &box, const float *lowX, const float *lowY,
                         const float *highX, const float *highY, size_t count) {
  std::uint64_t met = 0;
  size_t m = 0;
#ifdef __SSE2__
  const __m128 x0 = _mm_set1_ps(box.x0), y0 = _mm_set1_ps(box.y0), x1 = _mm_set1_ps(box.x1),
               y1 = _mm_set1_ps(box.y1);
  for (; m + 4 <= count; m += 4) {
    const __m128 across = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(lowX + m), x1),
                                     _mm_cmple_ps(x0, _mm_load_ps(highX + m)));
    const __m128 up = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(lowY + m), y1),
                                 _mm_cmple_ps(y0, _mm_load_ps(highY + m)));
    met |= std::uint64_t(_mm_movemask_ps(_mm_and_ps(across, up))) << m;
  }
#endif
  for (; m < count; ++m)
    met |= std::uint64_t(Box{lowX[m], lowY[m], highX[m], highY[m]}.meets(box)) << m;
  return met;
}

// Which of the first `count` groups (aligned as four numbers) are `group`,
// a bit each; four at a time where the processor compares four at once.
std::uint64_t piecesOf(std::uint32_t group, const std::uint32_t *groups, size_t count) {
  std::uint64_t mine = 0;
  size_t k = 0;
#ifdef __SSE2__
  const __m128i wanted = _mm_set1_epi32(static_cast<int>(group));
  for (; k + 4 <= count; k += 4) {
    const __m128i four = _mm_load_si128(reinterpret_cast<const __m128i *>(groups + k));
    const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, wanted)));
    mine |= std::uint64_t(same) << k;
  }
#endif
  for (; k < count; ++k)
    mine |= std::uint64_t(groups[k] == group) << k;
  return mine;
}

// The order of depths as unsigned numbers (one zero).
std::uint32_t depthOrder(float depth) {
  depth += 0.0f;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &depth, sizeof bits);
  return (bits & 0x80000000u) != 0 ? ~bits : (bits | 0x80000000u);
}

// A piece's place in the order far to near, as one number: its depth, then
// a face before the lines on it, then its place among the pieces.
constexpr int kPlaceBits = 31;
std::uint64_t keyOf(const ShadedPiece &item, size_t place) {
  return (((std::uint64_t(depthOrder(item.depth)) << 1) | (item.face ? 0u : 1u)) << kPlaceBits) |
         place;
}

// Sorted eleven bits a pass, stably.
constexpr int kBits = 11;
constexpr size_t kBuckets = size_t(1) << kBits;

// The keys of a few thousand pieces sorted, on one thread, in passes over
// the bits of their depths that differ only (pieces of one stretch of
// depths share most of them); `spare` as long as `keys`.
void sortKeys(std::uint64_t *keys, std::uint64_t *spare, size_t n, size_t *counts) {
  if (n < 2)
    return;
  if (n < 256) {
    // The places make every key differ, so that this order is the stable one.
    std::sort(keys, keys + n);
    return;
  }
  std::uint64_t differ = 0;
  for (size_t i = 1; i < n; ++i)
    differ |= keys[i] ^ keys[0];
  differ >>= kPlaceBits;
  if (differ == 0)
    return;
  const int lowest = __builtin_ctzll(differ) + kPlaceBits;
  const int highest = 63 - __builtin_clzll(differ << kPlaceBits);
  std::uint64_t *from = keys, *to = spare;
  for (int shift = lowest; shift <= highest; shift += kBits) {
    std::fill(counts, counts + kBuckets, 0);
    for (size_t i = 0; i < n; ++i)
      ++counts[(from[i] >> shift) & (kBuckets - 1)];
    size_t total = 0;
    for (size_t b = 0; b < kBuckets; ++b) {
      const size_t here = counts[b];
      counts[b] = total;
      total += here;
    }
    for (size_t i = 0; i < n; ++i)
      to[counts[(from[i] >> shift) & (kBuckets - 1)]++] = from[i];
    std::swap(from, to);
  }
  if (from != keys)
    std::copy(from, from + n, keys);
}

} // namespace

std::vector<std::uint32_t> ShadedScene::farToNear(const Item *items, size_t n,
                                                  OrderedPool &pool) {
  // Far to near; at one depth a face before the lines on it, and otherwise
  // in the order added: a stable sort, eleven bits a pass, of one number a
  // piece (its depth and kind above its place), so that each pass reads
  // them in turn. On a pool each thread counts and places a stretch of the
  // numbers, placed after the same bucket's numbers of the stretches before.
  constexpr size_t kLeastStretch = size_t(1) << 16;
  const size_t stretches = std::max<size_t>(1, std::min<size_t>(pool.threads(), n / kLeastStretch));
  const size_t stretch = (n + stretches - 1) / stretches;
  const auto eachStretch = [&](const std::function<void(size_t, size_t, size_t)> &work) {
    for (size_t s = 0; s < stretches; ++s)
      pool.give([&work, s, stretch, n] { work(s, s * stretch, std::min(n, (s + 1) * stretch)); },
                [] {});
    pool.finishAll();
  };
  std::vector<std::uint64_t> keys(n), next(n);
  eachStretch([&](size_t, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      keys[i] = keyOf(items[i], i);
  });
  std::vector<size_t> counts(stretches * kBuckets);
  for (int shift = kPlaceBits; shift < 64; shift += kBits) {
    std::fill(counts.begin(), counts.end(), 0);
    eachStretch([&](size_t s, size_t from, size_t to) {
      size_t *mine = counts.data() + s * kBuckets;
      for (size_t i = from; i < to; ++i)
        ++mine[(keys[i] >> shift) & (kBuckets - 1)];
    });
    size_t total = 0;
    for (size_t bucket = 0; bucket < kBuckets; ++bucket)
      for (size_t s = 0; s < stretches; ++s) {
        size_t &count = counts[s * kBuckets + bucket];
        const size_t here = count;
        count = total;
        total += here;
      }
    eachStretch([&](size_t s, size_t from, size_t to) {
      size_t *at = counts.data() + s * kBuckets;
      for (size_t i = from; i < to; ++i)
        next[at[(keys[i] >> shift) & (kBuckets - 1)]++] = keys[i];
    });
    keys.swap(next);
  }
  std::vector<std::uint32_t> order(n);
  eachStretch([&](size_t, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      order[i] = static_cast<std::uint32_t>(keys[i] & ((std::uint64_t(1) << kPlaceBits) - 1));
  });
  return order;
}

std::string ShadedScene::elements(const GroupOpening &open, const std::string &close,
                                  double strokeWidth) {
  std::string out;
  writeElements(
      [&out](const char *text, size_t size) {
        out.append(text, size);
        return true;
      },
      open, close, strokeWidth);
  return out;
}

void ShadedScene::settleTies(const Item *items, std::uint32_t *sorted, size_t n,
                             double strokeWidth) {
  // Within a run of pieces that show one depth (in hundredths, as it is
  // written), the order is free where pieces do not overlap (in the box
  // each covers with its stroke): a group's pieces go together, the group
  // drawn last first, and a piece waits only for an earlier one it
  // overlaps.
  const float reach = static_cast<float>(std::max(0.5, strokeWidth));
  const auto boxOf = [items, reach](std::uint32_t place) {
    const Item &item = items[place];
    const int corners = item.face ? 3 : 2;
    Box box{item.x[0], item.y[0], item.x[0], item.y[0]};
    for (int k = 1; k < corners; ++k) {
      box.x0 = std::min(box.x0, item.x[k]);
      box.y0 = std::min(box.y0, item.y[k]);
      box.x1 = std::max(box.x1, item.x[k]);
      box.y1 = std::max(box.y1, item.y[k]);
    }
    return Box{box.x0 - reach, box.y0 - reach, box.x1 + reach, box.y1 + reach};
  };
  static_assert(kWidestTie <= 64, "a run's pieces are one bit each");
  // The run's boxes corner by corner, four compared at a time.
  alignas(16) float lowX[kWidestTie], lowY[kWidestTie], highX[kWidestTie], highY[kWidestTie];
  alignas(16) std::uint32_t groups[kWidestTie];
  std::uint32_t run[kWidestTie];
  // For each piece of a run, the earlier ones it overlaps.
  std::uint64_t overlapped[kWidestTie];
  bool anyGroup = false;
  std::uint32_t last = 0;
  // Far to near the pieces lie anywhere in memory: each is asked for a
  // little before it is needed.
  constexpr size_t kAhead = 32;
  for (size_t k = 0; k < std::min(n, kAhead); ++k)
    __builtin_prefetch(&items[sorted[k]]);
  size_t fetched = std::min(n, kAhead);
  // The depth shown of the piece at i, worked out once.
  double shownAt = n != 0 ? shownHundredths(items[sorted[0]].depth) : 0.0;
  for (size_t i = 0; i < n;) {
    for (; fetched < std::min(n, i + kAhead + kWidestTie); ++fetched)
      __builtin_prefetch(&items[sorted[fetched]]);
    const double shown = shownAt;
    size_t j = i + 1;
    for (; j < n && j - i < kWidestTie; ++j) {
      shownAt = shownHundredths(items[sorted[j]].depth);
      if (shownAt != shown)
        break;
    }
    if (j < n && j - i == kWidestTie)
      shownAt = shownHundredths(items[sorted[j]].depth); // a run cut at its widest goes on
    const size_t count = j - i;
    bool oneGroup = true;
    for (size_t k = 0; k < count; ++k) {
      groups[k] = items[sorted[i + k]].group;
      oneGroup = oneGroup && groups[k] == groups[0];
    }
    if (oneGroup) {
      // Alone at its depth, or one group's pieces: they keep their order.
      last = groups[0];
      anyGroup = true;
      i = j;
      continue;
    }
    for (size_t k = 0; k < count; ++k) {
      run[k] = sorted[i + k];
      const Box box = boxOf(run[k]);
      lowX[k] = box.x0;
      lowY[k] = box.y0;
      highX[k] = box.x1;
      highY[k] = box.y1;
      overlapped[k] = earlierMet(box, lowX, lowY, highX, highY, k);
    }
    const std::uint64_t all = count == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
    std::uint64_t done = 0;
    std::uint32_t group = anyGroup ? last : groups[0];
    std::uint32_t lastWritten = group;
    size_t placed = i;
    while (done != all) {
      // The group's pieces not yet drawn, in turn: each drawn unless it
      // waits for one it overlaps (drawing one frees only later ones).
      const std::uint64_t mine = piecesOf(group, groups, count);
      for (std::uint64_t left = mine & ~done; left != 0; left &= left - 1) {
        const int k = __builtin_ctzll(left);
        if ((overlapped[k] & ~done) != 0)
          continue;
        sorted[placed++] = run[k];
        lastWritten = group;
        done |= std::uint64_t(1) << k;
      }
      if (done != all)
        group = groups[__builtin_ctzll(~done & all)];
    }
    last = lastWritten;
    anyGroup = true;
    i = j;
  }
}

// The text of a corner, its two numbers with a comma between, kept for the
// corners written lately: some three faces meet at each point of a body and
// its outline runs through them, and pieces near one another in depth are
// mostly of one body, so that most corners come again soon after they were
// written. Kept by the corner's exact numbers, so that the text copied is
// the text they give. A corner's numbers go to the picture and to its slot
// as they are made, and are copied only from a slot, never read back from
// where they were just written (which would wait for the writes).
class ShadedScene::CornerTexts {
public:
  // Writes the corner as "x,y" at `at` (with room for any corner past it)
  // and answers the end.
  char *put(char *at, float x, float y) {
    Slot &slot = slotOf(x, y);
    if (slot.length != 0 && slot.key == keyOf(x, y)) {
      std::memcpy(at, slot.text, kKept);
      return at + slot.length;
    }
    std::uint64_t xWord = 0, yWord = 0;
    size_t xLength = 0, yLength = 0;
    if (!wordOf(x, xWord, xLength) || !wordOf(y, yWord, yLength)) {
      at = putNumber(at, x);
      *at++ = ',';
      return putNumber(at, y);
    }
    keep(slot, x, y, xWord, xLength, yWord, yLength);
    std::memcpy(at, &xWord, 8);
    at[xLength] = ',';
    std::memcpy(at + xLength + 1, &yWord, 8);
    return at + xLength + 1 + yLength;
  }

  // Writes the corner at `at` as x, then `between`, then y, and answers
  // the end.
  template <size_t N> char *put(char *at, float x, float y, const char (&between)[N]) {
    Slot &slot = slotOf(x, y);
    if (slot.length != 0 && slot.key == keyOf(x, y)) {
      std::memcpy(at, slot.text, kEach);
      at += slot.comma;
      std::memcpy(at, between, N - 1);
      std::memcpy(at + N - 1, slot.text + slot.comma + 1, kEach);
      return at + N - 1 + (slot.length - slot.comma - 1);
    }
    std::uint64_t xWord = 0, yWord = 0;
    size_t xLength = 0, yLength = 0;
    if (!wordOf(x, xWord, xLength) || !wordOf(y, yWord, yLength)) {
      at = putNumber(at, x);
      std::memcpy(at, between, N - 1);
      return putNumber(at + N - 1, y);
    }
    keep(slot, x, y, xWord, xLength, yWord, yLength);
    std::memcpy(at, &xWord, 8);
    std::memcpy(at + xLength, between, N - 1);
    std::memcpy(at + xLength + N - 1, &yWord, 8);
    return at + xLength + N - 1 + yLength;
  }

private:
  // Each number of a corner kept is at most eight characters, so that both
  // and the comma are copied in one move of kKept, or each in one of kEach.
  static constexpr size_t kEach = 8, kKept = 2 * kEach + 1;
  struct alignas(32) Slot {
    std::uint64_t key;
    std::uint8_t length; // none kept: 0
    std::uint8_t comma;
    char text[22];
  };
  static_assert(sizeof(Slot) == 32 && sizeof Slot::text >= kKept, "slots that never cross a line of the cache");
  static std::uint64_t keyOf(float x, float y) {
    std::uint32_t xBits = 0, yBits = 0;
    std::memcpy(&xBits, &x, sizeof x);
    std::memcpy(&yBits, &y, sizeof y);
    return (std::uint64_t(xBits) << 32) | yBits;
  }
  Slot &slotOf(float x, float y) {
    return mSlots[static_cast<size_t>((keyOf(x, y) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits))];
  }
  static void keep(Slot &slot, float x, float y, std::uint64_t xWord, size_t xLength,
                   std::uint64_t yWord, size_t yLength) {
    slot.key = keyOf(x, y);
    std::memcpy(slot.text, &xWord, 8);
    slot.text[xLength] = ',';
    std::memcpy(slot.text + xLength + 1, &yWord, 8);
    slot.length = static_cast<std::uint8_t>(xLength + 1 + yLength);
    slot.comma = static_cast<std::uint8_t>(xLength);
  }
  // Some thousands of corners, in the processor's second cache.
  static constexpr int kSlotBits = 12;
  std::vector<Slot> mSlots = std::vector<Slot>(size_t(1) << kSlotBits, Slot{});
};

size_t ShadedScene::format(const Item *items, const std::uint32_t *order, size_t n,
                           const RunStarts &runStarts, double strokeWidth, CornerTexts &corners,
                           std::vector<char> &text) {
  char stroke[64];
  const size_t strokeLength = static_cast<size_t>(putNumber(stroke, strokeWidth) - stroke);
  size_t used = 0;
  const auto room = [&text, &used](size_t more) {
    if (used + more > text.size())
      text.resize(std::max(2 * text.size(), used + more));
    return text.data() + used;
  };
  constexpr size_t kMove = 16;
  const auto startRun = [&](std::uint32_t group) {
    // Sixteen characters a move, the last read past the group's own (the
    // text has the room) and written over after.
    const size_t size = runStarts.size(group);
    const char *from = runStarts.text.data() + runStarts.starts[group];
    char *to = room(size + kMove);
    for (size_t k = 0; k < size; k += kMove)
      std::memcpy(to + k, from + k, kMove);
    used += size;
  };
  for (size_t k = 0; k < n; ++k) {
    if (k + 8 < n)
      __builtin_prefetch(&items[order[k + 8]]);
    const Item &item = items[order[k]];
    // A change of group closes the run and opens the next; the block
    // starts with both, for the writer to take what the block before needs.
    if (k == 0 || items[order[k - 1]].group != item.group)
      startRun(item.group);
    char *at = room(kElementRoom);
    if (item.face) {
      // Stroked in its own colour, so that neighbouring faces leave no seam;
      // the stroke's width is the group's.
      at = putText(at, "<polygon data-kind=\"face\" data-depth=\"");
      at = putNumber(at, item.depth);
      at = putText(at, "\" points=\"");
      for (int c = 0; c < 3; ++c) {
        if (c > 0)
          *at++ = ' ';
        at = corners.put(at, item.x[c], item.y[c]);
      }
      // Fill and stroke one colour, made once.
      const std::uint64_t colour = hexWord(item.rgb);
      at = putText(at, "\" fill=\"");
      std::memcpy(at, &colour, sizeof colour);
      at = putText(at + 7, "\" stroke=\"");
      std::memcpy(at, &colour, sizeof colour);
      at = putText(at + 7, "\"/>\n");
    } else {
      at = putText(at, "<line data-kind=\"outline\" data-depth=\"");
      at = putNumber(at, item.depth);
      at = putText(at, "\" x1=\"");
      at = corners.put(at, item.x[0], item.y[0], "\" y1=\"");
      at = putText(at, "\" x2=\"");
      at = corners.put(at, item.x[1], item.y[1], "\" y2=\"");
      at = putText(at, "\" stroke=\"");
      at = putHex(at, item.rgb);
      at = putText(at, "\" stroke-width=\"");
      std::memcpy(at, stroke, strokeLength);
      at += strokeLength;
      at = putText(at, "\" stroke-linecap=\"round\"/>\n");
    }
    used = static_cast<size_t>(at - text.data());
  }
  return used;
}

std::vector<size_t> ShadedScene::blockStarts(const Item *items,
                                             const std::vector<std::uint32_t> &order) {
  // A block starts where a run of pieces that show one depth starts: where
  // the depth shown changes, or a run's widest tie after the last start in
  // one depth; so that each block's ties are settled within it.
  const size_t n = order.size();
  const auto shown = [&](size_t k) { return shownHundredths(items[order[k]].depth); };
  std::vector<size_t> starts{0};
  for (size_t wanted = kBlockPieces; wanted < n; wanted += kBlockPieces) {
    const size_t previous = starts.back();
    if (wanted <= previous)
      continue;
    const double depth = shown(wanted);
    size_t from = wanted;
    while (from > previous && shown(from - 1) == depth)
      --from;
    size_t to = wanted;
    while (to < n && to - wanted < kWidestTie && shown(to) == depth)
      ++to;
    const size_t tie = from + (wanted - from + kWidestTie - 1) / kWidestTie * kWidestTie;
    const size_t start = std::min(tie, to);
    if (start < n)
      starts.push_back(start);
  }
  starts.push_back(n);
  return starts;
}

void ShadedScene::expect(double nearest, double farthest, size_t pieces) {
  if (mPieces != 0 || !mKept.empty())
    return; // the pieces taken are kept as they are
  mStretches = 1;
  mFirstHundredth = 0.0;
  mStretchesPerHundredth = 0.0;
  const double low = std::min(nearest, farthest), high = std::max(nearest, farthest);
  if (!(std::fabs(low) < 1.0e13) || !(std::fabs(high) < 1.0e13))
    return;
  const double first = std::nearbyint(low * 100.0), last = std::nearbyint(high * 100.0);
  const double hundredths = last - first + 1.0;
  const double wanted = std::min<double>(double(pieces / kStretchPieces), hundredths);
  if (!(wanted >= 2.0))
    return;
  mStretches = static_cast<std::uint32_t>(std::min(wanted, 65536.0));
  mFirstHundredth = first;
  mStretchesPerHundredth = mStretches / hundredths;
}

std::uint32_t ShadedScene::stretchOf(float depth) const {
  // Far to near as the depths' order (depthOrder) has them, numbers that
  // are none too; pieces that show one depth share one stretch.
  const std::uint32_t last = mStretches - 1;
  if (last == 0)
    return 0;
  if (std::isnan(depth))
    return std::signbit(depth) ? 0 : last;
  if (!(std::fabs(depth) < 1.0e15))
    return depth < 0.0f ? 0 : last;
  const double at = (whole(double(depth) * 100.0) - mFirstHundredth) * mStretchesPerHundredth;
  if (!(at > 0.0))
    return 0;
  return at >= double(last) ? last : static_cast<std::uint32_t>(at);
}

ShadedScene::Kept ShadedScene::kept(const std::vector<ShadedPiece> &pieces) const {
  Kept out;
  if (pieces.empty())
    return out;
  // The pieces' stretches, then the pieces placed stretch by stretch, each
  // stretch's in their order.
  std::vector<std::uint32_t> stretches(pieces.size());
  std::uint32_t low = mStretches, high = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::uint32_t at = stretches[i] = stretchOf(pieces[i].depth);
    low = std::min(low, at);
    high = std::max(high, at);
    if (out.groups.empty() || out.groups.back() != pieces[i].group)
      out.groups.push_back(pieces[i].group);
  }
  std::sort(out.groups.begin(), out.groups.end());
  out.groups.erase(std::unique(out.groups.begin(), out.groups.end()), out.groups.end());
  std::vector<std::uint32_t> starts(size_t(high - low) + 2, 0);
  for (std::uint32_t at : stretches)
    ++starts[at - low + 1];
  for (size_t k = 1; k < starts.size(); ++k) {
    if (starts[k] != 0)
      out.runs.emplace_back(low + static_cast<std::uint32_t>(k - 1), starts[k]);
    starts[k] += starts[k - 1];
  }
  out.pieces.resize(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i)
    out.pieces[starts[stretches[i] - low]++] = pieces[i];
  return out;
}

void ShadedScene::take(Kept &&pieces) {
  if (pieces.pieces.empty())
    return;
  mKept.push_back(std::move(pieces.pieces));
  const Item *at = mKept.back().data();
  for (const auto &[stretch, count] : pieces.runs) {
    mRuns.push_back({at, count, stretch});
    at += count;
  }
  mPieces += mKept.back().size();
  for (std::uint32_t group : pieces.groups) {
    if (mGroups.size() <= group)
      mGroups.resize(size_t(group) + 1, 0);
    mGroups[group] = 1;
  }
}

void ShadedScene::take(std::vector<ShadedPiece> &pieces) {
  take(kept(pieces));
  pieces.clear();
}

// Pieces of a few stretches of depths gathered, sorted, their ties
// settled and their elements made; or a stretch of a large one's.
struct ShadedScene::Block {
  std::vector<Item> items;
  std::vector<std::uint64_t> keys, spare;
  std::vector<std::uint32_t> order;
  std::vector<size_t> counts;
  std::vector<char> text;
  CornerTexts corners;
  size_t used = 0;
  std::uint32_t first = 0, last = 0;
};

bool ShadedScene::writeElements(const Sink &sink, const GroupOpening &open,
                                const std::string &close, double strokeWidth, OrderedPool *pool) {
  OrderedPool here(1);
  OrderedPool &threads = pool != nullptr ? *pool : here;
  // Each group's opening asked for once, here, so that the blocks can be
  // made on any thread; all of them in one text, which a change of group
  // reads from.
  RunStarts runStarts;
  runStarts.starts.reserve(mGroups.size() + 1);
  for (size_t group = 0; group < mGroups.size(); ++group) {
    runStarts.starts.push_back(runStarts.text.size());
    if (mGroups[group] == 0)
      continue;
    const std::string &opening = open(static_cast<std::uint32_t>(group));
    runStarts.text.insert(runStarts.text.end(), close.begin(), close.end());
    runStarts.text.insert(runStarts.text.end(), opening.begin(), opening.end());
  }
  runStarts.starts.push_back(runStarts.text.size());
  runStarts.text.resize(runStarts.text.size() + 16, 0);
  // The runs stretch by stretch, each stretch's in the order taken.
  std::vector<size_t> firstRun(size_t(mStretches) + 1, 0), pieces(mStretches, 0);
  for (const Run &run : mRuns) {
    ++firstRun[run.stretch + 1];
    pieces[run.stretch] += run.count;
  }
  for (size_t k = 1; k < firstRun.size(); ++k)
    firstRun[k] += firstRun[k - 1];
  std::vector<const Run *> runs(mRuns.size());
  {
    std::vector<size_t> at(firstRun.begin(), firstRun.end() - 1);
    for (const Run &run : mRuns)
      runs[at[run.stretch]++] = &run;
  }
  // The blocks in turn (made on the pool's threads when there is one),
  // each written as it comes; a block's buffers are used again once
  // written.
  std::vector<std::shared_ptr<Block>> spare; // only where the work is given
  bool written = true, any = false;
  std::uint32_t lastGroup = 0;
  const auto nextBlock = [&spare] {
    if (spare.empty())
      return std::make_shared<Block>();
    std::shared_ptr<Block> block = std::move(spare.back());
    spare.pop_back();
    return block;
  };
  const auto writeBlock = [&](const std::shared_ptr<Block> &block) {
    // The block opens with a close and its first group's opening: the
    // first block needs no close, and a block that goes on in the group the
    // one before ended in needs neither.
    size_t skip = 0;
    if (!any)
      skip = close.size();
    else if (block->first == lastGroup)
      skip = runStarts.size(block->first);
    written = written && sink(block->text.data() + skip, block->used - skip);
    any = true;
    lastGroup = block->last;
    spare.push_back(block);
  };
  const auto settleAndFormat = [&runStarts, strokeWidth](Block &block, const Item *items,
                                                         std::uint32_t *order, size_t count) {
    settleTies(items, order, count, strokeWidth);
    block.used = format(items, order, count, runStarts, strokeWidth, block.corners, block.text);
    block.first = items[order[0]].group;
    block.last = items[order[count - 1]].group;
  };
  // Stretches [from, to) as one block: gathered, each sorted alone.
  const auto giveStretches = [&](size_t from, size_t to) {
    std::shared_ptr<Block> block = nextBlock();
    threads.give(
        [&runs, &firstRun, &pieces, &settleAndFormat, from, to, block] {
          size_t total = 0;
          for (size_t k = from; k < to; ++k)
            total += pieces[k];
          block->items.resize(total);
          block->keys.resize(total);
          block->spare.resize(total);
          block->order.resize(total);
          block->counts.resize(kBuckets);
          size_t at = 0;
          for (size_t k = from; k < to; ++k) {
            const size_t start = at;
            for (size_t r = firstRun[k]; r < firstRun[k + 1]; ++r) {
              std::copy(runs[r]->items, runs[r]->items + runs[r]->count, &block->items[at]);
              at += runs[r]->count;
            }
            for (size_t i = start; i < at; ++i)
              block->keys[i - start] = keyOf(block->items[i], i);
            sortKeys(block->keys.data(), block->spare.data(), at - start, block->counts.data());
            for (size_t i = start; i < at; ++i)
              block->order[i] = static_cast<std::uint32_t>(block->keys[i - start] &
                                                           ((std::uint64_t(1) << kPlaceBits) - 1));
          }
          settleAndFormat(*block, block->items.data(), block->order.data(), total);
        },
        [&writeBlock, block] { writeBlock(block); });
  };
  // A large stretch gathered whole, sorted on every thread and written in
  // blocks of its own.
  const auto giveLarge = [&](size_t stretch) {
    if (pieces[stretch] >= (size_t(1) << kPlaceBits))
      return false; // past what a place in the order holds
    auto items = std::make_shared<std::vector<Item>>();
    items->reserve(pieces[stretch]);
    for (size_t r = firstRun[stretch]; r < firstRun[stretch + 1]; ++r)
      items->insert(items->end(), runs[r]->items, runs[r]->items + runs[r]->count);
    auto order = std::make_shared<std::vector<std::uint32_t>>(
        farToNear(items->data(), items->size(), threads));
    const std::vector<size_t> starts = blockStarts(items->data(), *order);
    for (size_t b = 0; b + 1 < starts.size() && written; ++b) {
      const size_t from = starts[b], count = starts[b + 1] - starts[b];
      std::shared_ptr<Block> block = nextBlock();
      threads.give(
          [&settleAndFormat, items, order, from, count, block] {
            settleAndFormat(*block, items->data(), order->data() + from, count);
          },
          [&writeBlock, block] { writeBlock(block); });
    }
    return true;
  };
  try {
    size_t from = 0, gathered = 0;
    for (size_t k = 0; k < mStretches && written; ++k) {
      if (pieces[k] >= kLargeStretch) {
        if (gathered != 0)
          giveStretches(from, k);
        if (!giveLarge(k)) {
          written = false;
          break;
        }
        from = k + 1;
        gathered = 0;
        continue;
      }
      gathered += pieces[k];
      if (gathered >= kBlockPieces) {
        giveStretches(from, k + 1);
        from = k + 1;
        gathered = 0;
      }
    }
    if (written && gathered != 0)
      giveStretches(from, mStretches);
    threads.finishAll();
  } catch (...) {
    // The blocks under way use what this call holds.
    threads.abandon();
    throw;
  }
  return written && (!any || sink(close.data(), close.size()));
}

} // namespace velmora
