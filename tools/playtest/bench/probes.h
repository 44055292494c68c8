#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// The benchmark's instruments. Times are processor time, which a busy machine disturbs far less than the clock's.
namespace lanternfall {

using Figures = nlohmann::ordered_json;

// The program's `operator new` counts here.
inline thread_local int64_t AllocationCount = 0;

double ThreadMilliseconds();
// Of all threads, so with those in which a software driver draws.
double ProcessMilliseconds();

double PeakResidentMegabytes();
double HeapMegabytes();

// The least sample that this share of them does not exceed.
double Percentile(std::vector<double> samples, double share);
double ToHundredths(double value);

// Measures in a fresh process, so that nothing is loaded or resident beforehand. Throws if that fails.
Figures MeasureApart(const std::function<Figures()>& measure);

}  // namespace lanternfall
