#pragma once

// Shared by the benchmarks that measure one of the application's paths beside its raw
// baseline. Name the two halves of a pair "<case>/raw" and "<case>/ours" and register the
// raw half first. `runBenchmarks` runs the whole selection in rounds, so the two halves take
// turns (raw, ours, raw, ours, ...) and a disturbance of the machine lands on both alike; each
// round gives one pair, and after the rounds the reporter prints, per case, the smallest, the
// median and the largest of the pairs' ratios of our time over the raw time, and the median of
// our rate as a share of the raw rate (1.00 means as fast as the baseline). Times are CPU
// times, or wall-clock times for benchmarks that use UseRealTime() (those that wait on I/O).
//
// The number of rounds is `--benchmark_repetitions=N` (5 when not given; a benchmark may give
// another default); Google Benchmark itself then runs each benchmark once per round.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tamsel::bench {

// The ratios of a case's pairs, our time over the raw time, summed up.
struct PairRatios {
    int pairs = 0;
    double min = 0;
    double median = 0;
    double max = 0;
    double medianRate = 0; // the median of raw time over our time
};

inline double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0)
        return 0;
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Pairs the two sides' times round by round; a round that lacks one side gives no pair.
inline PairRatios pairRatios(const std::map<int, double> &raw, const std::map<int, double> &ours)
{
    std::vector<double> ratios;
    std::vector<double> rates;
    for (const auto &[round, rawSeconds] : raw) {
        const auto it = ours.find(round);
        if (it == ours.end() || rawSeconds <= 0 || it->second <= 0)
            continue;
        ratios.push_back(it->second / rawSeconds);
        rates.push_back(rawSeconds / it->second);
    }
    PairRatios result;
    if (ratios.empty())
        return result;
    result.pairs = int(ratios.size());
    result.min = *std::min_element(ratios.begin(), ratios.end());
    result.max = *std::max_element(ratios.begin(), ratios.end());
    result.median = medianOf(ratios);
    result.medianRate = medianOf(rates);
    return result;
}

class PairReporter : public benchmark::ConsoleReporter {
public:
    // The rounds share one table: the machine's description is printed once.
    bool ReportContext(const Context &context) override
    {
        if (m_contextShown)
            return true;
        m_contextShown = true;
        return ConsoleReporter::ReportContext(context);
    }

    void startRound(int round) { m_round = round; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            std::string key;
            std::string side;
            bool realTime = false;
            std::istringstream parts(run.benchmark_name());
            for (std::string part; std::getline(parts, part, '/');) {
                if (part == "raw" || part == "ours")
                    side = part;
                else if (part == "real_time" || part == "manual_time")
                    realTime = true;
                else if (part.rfind("min_time:", 0) != 0 && part.rfind("iterations:", 0) != 0 &&
                         part.rfind("repeats:", 0) != 0)
                    key += (key.empty() ? "" : "/") + part;
            }
            if (side.empty())
                continue;
            const double seconds = (realTime ? run.real_accumulated_time : run.cpu_accumulated_time) /
                                   static_cast<double>(run.iterations);
            Sides &sides = m_cases[key];
            (side == "raw" ? sides.raw : sides.ours)[m_round] = seconds;
        }
    }

    void printRatios()
    {
        std::ostream &out = GetOutputStream();
        bool header = false;
        for (const auto &[key, sides] : m_cases) {
            const PairRatios ratios = pairRatios(sides.raw, sides.ours);
            if (ratios.pairs == 0)
                continue;
            if (!header) {
                out << "\n"
                    << pad("case", 44) << pad("pairs", 7) << pad("time ours/raw: min", 20) << pad("median", 8)
                    << pad("max", 8) << "rate ours/raw: median\n";
                header = true;
            }
            char line[96];
            std::snprintf(line, sizeof line, "%-7d%-20.2f%-8.2f%-8.2f%.2f", ratios.pairs, ratios.min, ratios.median,
                          ratios.max, ratios.medianRate);
            out << pad(key, 44) << line << "\n";
        }
        out.flush();
    }

private:
    struct Sides {
        std::map<int, double> raw; // seconds per iteration, by round
        std::map<int, double> ours;
    };

    static std::string pad(std::string text, size_t width)
    {
        if (text.size() < width)
            text.append(width - text.size(), ' ');
        else
            text += ' ';
        return text;
    }

    std::map<std::string, Sides> m_cases;
    int m_round = 0;
    bool m_contextShown = false;
};

// Takes `--benchmark_repetitions=N` out of the arguments (the rounds replace Google
// Benchmark's own repetitions, which would run one side's repetitions all before the other's).
inline int takeRounds(int &argc, char **argv, int fallback)
{
    static constexpr char kFlag[] = "--benchmark_repetitions=";
    int rounds = fallback;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) {
            rounds = std::max(1, std::atoi(argv[i] + sizeof kFlag - 1));
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    return rounds;
}

// Parses the benchmark flags, runs the selected benchmarks in rounds with the pair reporter
// and gives the process's exit code.
inline int runBenchmarks(int argc, char **argv, int defaultRounds = 5)
{
    int rounds = takeRounds(argc, argv, defaultRounds);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_list_tests", 22) == 0)
            rounds = 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PairReporter reporter;
    const std::string filter = benchmark::GetBenchmarkFilter();
    for (int round = 0; round < rounds; ++round) {
        reporter.startRound(round);
        benchmark::RunSpecifiedBenchmarks(&reporter, filter);
    }
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

} // namespace tamsel::bench
