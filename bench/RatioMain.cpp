// Runs the benchmarks, then prints each measured path beside its floor, so that one run shows
// how far each is from the plain work it stands for.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Ratio {
    const char* measured;
    const char* floor;
};

constexpr Ratio kRatios[] = {
    {"BM_RebuildAllItemsChecked", "BM_BareFilterAllItemsChecked"},
    {"BM_RebuildNoItemChecked", "BM_BareFilterNoItemChecked"},
    {"BM_LoadSample", "BM_ReadSampleOnce"},
};

// The console's own output, with each run's time kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_time[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const {
        for (const Ratio& ratio : kRatios) {
            const auto measured = m_time.find(ratio.measured);
            const auto floor = m_time.find(ratio.floor);
            if (measured == m_time.end() || floor == m_time.end() || floor->second <= 0)
                continue;
            std::printf("%-32s %6.2fx %s\n", ratio.measured, measured->second / floor->second,
                        ratio.floor);
        }
    }

private:
    std::map<std::string, double> m_time;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
