// Two ways of doing the same work timed side by side in one run: each round
// runs both, in turns, so that a busy machine weighs on both alike, and the
// ratio of each round (the first's time over the second's) is kept. The
// minimum and the median of those ratios are what a bench reports.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace velmora::bench {

struct Ratio {
  double minimum = 0.0;
  double median = 0.0;
  double firstSeconds = 0.0;  // median time of one run of the first
  double secondSeconds = 0.0; // and of the second
};

// `settle` runs, untimed, before each timed run: so that what one run left
// behind (bytes still on their way to the disk) weighs on neither.
template <class First, class Second, class Settle>
Ratio sideBySide(int rounds, First &&first, Second &&second, Settle &&settle) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios, firsts, seconds;
  for (int round = 0; round < rounds; ++round) {
    // Alternate which goes first, so that neither always finds the caches
    // the other warmed.
    double a = 0.0, b = 0.0;
    for (int turn = 0; turn < 2; ++turn) {
      const bool firstNow = (turn == 0) == (round % 2 == 0);
      settle();
      const Clock::time_point start = Clock::now();
      if (firstNow)
        first();
      else
        second();
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      (firstNow ? a : b) = elapsed;
    }
    firsts.push_back(a);
    seconds.push_back(b);
    ratios.push_back(b > 0.0 ? a / b : 0.0);
  }
  auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
  };
  Ratio r;
  r.minimum = ratios.empty() ? 0.0 : *std::min_element(ratios.begin(), ratios.end());
  r.median = median(ratios);
  r.firstSeconds = median(firsts);
  r.secondSeconds = median(seconds);
  return r;
}

template <class First, class Second> Ratio sideBySide(int rounds, First &&first, Second &&second) {
  return sideBySide(rounds, first, second, [] {});
}

// Rounds of a side-by-side run: VELMORA_BENCH_ROUNDS, else `fallback`.
inline int roundsFromEnvironment(int fallback) {
  const char *given = std::getenv("VELMORA_BENCH_ROUNDS");
  const int rounds = given != nullptr ? std::atoi(given) : 0;
  return rounds > 0 ? rounds : fallback;
}

// The ratio as a benchmark's counters.
inline void report(benchmark::State &state, const Ratio &r) {
  state.counters["ratio_min"] = r.minimum;
  state.counters["ratio_median"] = r.median;
  state.counters["ms_this"] = r.firstSeconds * 1e3;
  state.counters["ms_baseline"] = r.secondSeconds * 1e3;
}

} // namespace velmora::bench
