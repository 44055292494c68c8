/*
 * Reads processor time and memory from Linux and glibc, and condenses samples into figures.
 * MeasureApart passes its result between processes as JSON text.
 */
#include "playtest/bench/probes.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "playtest/bot/parallel.h"

namespace lanternfall {
namespace {

double MillisecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double ThreadMilliseconds() { return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID); }
double ProcessMilliseconds() { return MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID); }

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak in units of 1024 bytes, and it never falls during a process.
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks in use within the arenas, plus those that were mapped on their own.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // Of 10 samples, a share of 0.5 takes the 5th and a share of 1 the largest. No samples, or a
  // share of 0, make at() throw.
  return samples.at(static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

double ToHundredths(double value) { return std::round(value * 100) / 100; }

Figures MeasureApart(const std::function<Figures()>& measure) {
  // As text, which keeps the keys in order.
  const nlohmann::json text = RunInProcesses(1, 1, [&](int /*index*/) { return measure().dump(); }).front();
  // A null in place of the text means that the process brought no result.
  if (text.is_null()) throw std::runtime_error("A measurement failed");
  return Figures::parse(text.get<std::string>());
}

}  // namespace lanternfall
