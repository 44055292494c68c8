/*
 * Measures scenes, launch, memory and size, and prints the figures as JSON. Most measurements run
 * apart, so that time and peak memory of one do not count towards the next. For a scene, its own
 * work is measured first, then a bare floor frame, then whole frames, which are given as multiples
 * of that floor. Figures that are compared with the floor use the same screen size as the floor.
 */
#include "playtest/bench/bench.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/sdl/paths.h"
#include "playtest/bench/bench_scenes.h"
#include "playtest/bench/floor.h"
#include "playtest/bench/frame_meter.h"
#include "playtest/bench/probes.h"
#include "playtest/bench/whole_runs.h"

namespace lanternfall {
namespace {

constexpr int Launches = 5;

// Takes the options by value, so the caller's keep their own size.
DriverOptions ForSoftwareDriver(DriverOptions options, const BenchPace& pace) {
  options.Size = pace.SoftwareDriverSize;
  return options;
}

FrameMeter::Frames PlayRounds(const BenchScene& scene, Driver& driver, FrameMeter& meter, int rounds) {
  FrameMeter::Frames frames;
  for (int round = 0; round < rounds; ++round) {
    // Preparation is optional and stays outside the recording, so its frames do not count.
    if (scene.Prepare) scene.Prepare(driver);
    meter.Record(frames, scene.Play);
  }
  // Looks at all errors the driver holds, including those from opening the scene, and so discards
  // the figures of a broken run.
  if (!driver.Errors().empty()) throw std::runtime_error("The game logged an error");
  return frames;
}

Figures MeasureFloor(const BenchPace& pace) {
  const Floor floor(pace.SoftwareDriverSize);
  std::vector<double> frames;
  for (int frame = 0; frame < pace.FloorFrames; ++frame) {
    const double start = ProcessMilliseconds();
    floor.DrawFrame();
    frames.push_back(ProcessMilliseconds() - start);
  }
  // The median keeps single slow frames from shifting the floor.
  return {{"frameMs", ToHundredths(Percentile(frames, 0.5))}, {"peakMb", ToHundredths(PeakResidentMegabytes())}};
}

Figures MeasureOwnWork(const BenchScene& scene, const DriverOptions& options, const BenchPace& pace) {
  Driver driver(options);
  FrameMeter meter(driver, FrameMeter::Extent::OwnWork);
  scene.Open(driver);
  driver.Wait(pace.CalmDownSeconds);
  const FrameMeter::Frames played = PlayRounds(scene, driver, meter, pace.Rounds);

  FrameMeter::Frames idle;
  driver.Wait(pace.CalmDownSeconds);
  // Loading is finished before the idle recording starts, so that it does not add to the idle
  // allocations. The figure is that of the worst idle frame, not a sum.
  meter.FinishLoading();
  meter.Record(idle, [&](Driver& resting) { resting.Wait(pace.IdleSeconds); });
  return {{"frames", played.Milliseconds.size()},
          {"cpuMedianMs", ToHundredths(Percentile(played.Milliseconds, 0.5))},
          {"cpuP99Ms", ToHundredths(Percentile(played.Milliseconds, 0.99))},
          {"cpuMaxMs", ToHundredths(Percentile(played.Milliseconds, 1))},
          {"idleAllocations", idle.MostAllocations}};
}

Figures MeasureWholeFrames(const BenchScene& scene, const DriverOptions& options, const BenchPace& pace,
                           double floorMilliseconds) {
  Driver driver(ForSoftwareDriver(options, pace));
  scene.Open(driver);
  driver.Wait(pace.CalmDownSeconds);
  FrameMeter meter(driver, FrameMeter::Extent::WholeFrame);
  const auto play = [&](bool hasBloom) {
    PostEffects::Current().IsBloomEnabled = hasBloom;
    return PlayRounds(scene, driver, meter, 1);
  };
  // The plain round comes before the bloomed one. With a floor of 4 ms, a plain median of 6 ms
  // gives 1.5 over the floor. Draw calls are taken from the bloomed round.
  const double plain = Percentile(play(false).Milliseconds, 0.5);
  const FrameMeter::Frames bloomed = play(true);
  return {{"drawCalls", bloomed.MostDrawCalls},
          {"frameMs", ToHundredths(plain)},
          {"frameOverFloor", ToHundredths(plain / floorMilliseconds)},
          {"bloomFrameOverFloor", ToHundredths(Percentile(bloomed.Milliseconds, 0.5) / floorMilliseconds)},
          {"peakMb", ToHundredths(PeakResidentMegabytes())}};
}

// The floor is measured again beside each scene, so that both meet the machine in the same mood.
Figures MeasureScene(const BenchScene& scene, const DriverOptions& options, const BenchPace& pace) {
  Figures figures{{"name", scene.Name}};
  // The key is left out for scenes without cells, so readers must not expect it in every scene.
  if (scene.Cells > 0) figures["cells"] = scene.Cells;
  figures.update(MeasureApart([&] { return MeasureOwnWork(scene, options, pace); }));
  const double floorMilliseconds = MeasureApart([&] { return MeasureFloor(pace); })["frameMs"];
  figures.update(MeasureApart([&] { return MeasureWholeFrames(scene, options, pace, floorMilliseconds); }));
  return figures;
}

void AddTimePerCell(Figures& figures) {
  std::vector<double> floods;
  for (const Figures& scene : figures["scenes"]) {
    if (!scene["name"].get<std::string>().ends_with("flood")) continue;
    floods.push_back(scene["cpuP99Ms"].get<double>() / scene["cells"].get<double>());
  }
  // Needs exactly two flood scenes; a filtered bench may have fewer and then gives no ratio. Order
  // follows the scene list: 2 ms for 100 cells and then 12 ms for 400 are 0.02 and 0.03 per cell,
  // a ratio of 1.5.
  if (floods.size() == 2) figures["perCellRatio"] = ToHundredths(floods[1] / floods[0]);
}

// A new process's time starts at 0.
Figures MeasureLaunch(const DriverOptions& options, const BenchPace& pace) {
  // Takes the minimum, because other work on the machine can only make a launch slower.
  const auto quickest = [](const std::function<Figures()>& launch) {
    std::vector<double> times;
    times.reserve(Launches);
    for (int attempt = 0; attempt < Launches; ++attempt) times.push_back(MeasureApart(launch));
    return std::ranges::min(times);
  };
  const double floor = quickest([&] {
    const Floor window(pace.SoftwareDriverSize);
    window.DrawFrame();
    return ProcessMilliseconds();
  });
  const double game = quickest([&] {
    Driver driver(ForSoftwareDriver(options, pace));
    driver.Host().Screen().Renderer().DrawFrame();
    // Waits until the drawing commands are done, so their cost is part of the launch time.
    glFinish();
    return ProcessMilliseconds();
  });
  return {{"ms", ToHundredths(game)}, {"floorMs", ToHundredths(floor)}, {"overFloor", ToHundredths(game / floor)}};
}

// The game's program lies beside this one, if it has been built.
Figures MeasureInstalledMegabytes() {
  const std::filesystem::path assets = AssetDirectory();
  const std::filesystem::path program = assets.parent_path() / "lanternfall";
  // Without a built program the figure is a JSON null, not 0.
  if (!std::filesystem::exists(program)) return nullptr;
  uintmax_t bytes = std::filesystem::file_size(program);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    // Directories are skipped, and a megabyte is a million bytes: 25,500,000 bytes give 25.5.
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return ToHundredths(static_cast<double>(bytes) / 1e6);
}

}  // namespace

Figures MeasureBench(const DriverOptions& options, const std::string& only, const BenchPace& pace) {
  // The filter is a prefix, so one word can select several scenes. The general floor and the
  // installed size are measured whatever it says.
  const auto isWanted = [&](std::string_view name) { return name.starts_with(only); };

  Figures figures{{"floor", MeasureApart([&] { return MeasureFloor(pace); })}, {"scenes", Figures::array()}};
  for (const BenchScene& scene : BenchScenes()) {
    if (isWanted(scene.Name)) figures["scenes"].push_back(MeasureScene(scene, options, pace));
  }
  AddTimePerCell(figures);
  if (isWanted("screenChanges")) figures["screenChanges"] = MeasureApart([&] { return MeasureScreenChanges(options); });
  if (isWanted("memory")) {
    figures["memory"] = MeasureApart([&] { return MeasureMemory(ForSoftwareDriver(options, pace)); });
  }
  if (isWanted("launch")) figures["launch"] = MeasureLaunch(options, pace);
  figures["installedMb"] = MeasureInstalledMegabytes();
  return figures;
}

bool RunBench(DriverOptions options, const std::string& only) {
  options.LeastPrinted = LogKind::Error;
  // Figures go to standard output and the hint for repeating a failed bench to standard error, so
  // redirected figures stay free of it.
  if (Guarded([&] { std::cout << MeasureBench(options, only) << '\n'; })) return true;
  std::cerr << fmt::format("Repeat with: lanternfall-playtest bench --only '{}' {}\n", only, options.AsArguments());
  return false;
}

}  // namespace lanternfall
