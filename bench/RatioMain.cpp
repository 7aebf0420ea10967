// Runs the benchmarks, then prints each measured path beside its floor, so that one run shows
// how far each is from the plain work it stands for. Run them interleaved and repeated:
//   tavorin_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true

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
        // With repetitions, the median of each; run interleaved, the noise of a busy machine
        // falls on both sides of a ratio alike.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_median[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            else if (run.run_type == Run::RT_Iteration)
                m_time[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }

    void PrintRatios() const {
        for (const Ratio& ratio : kRatios) {
            const Times measured = TimesOf(ratio.measured);
            const Times floor = TimesOf(ratio.floor);
            if (measured.real <= 0 || floor.real <= 0 || floor.cpu <= 0)
                continue;
            // The processor's time beside: on a busy machine it is the steadier of the two.
            std::printf("%-32s %6.2fx (processor time %.2fx) %s\n", ratio.measured,
                        measured.real / floor.real, measured.cpu / floor.cpu, ratio.floor);
        }
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    [[nodiscard]] Times TimesOf(const std::string& name) const {
        if (const auto median = m_median.find(name); median != m_median.end())
            return median->second;
        const auto time = m_time.find(name);
        return time == m_time.end() ? Times{} : time->second;
    }

    std::map<std::string, Times> m_time;
    std::map<std::string, Times> m_median;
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
