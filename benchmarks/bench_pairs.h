#pragma once

// Shared by the benchmarks that measure one of the application's paths beside its raw
// baseline. Name the two halves of a pair "<case>/raw" and "<case>/ours"; after the usual
// table the reporter prints, per case, our time over the raw time and our rate as a share
// of the raw rate (1.00 means as fast as the baseline). Times are CPU times, or wall-clock
// times for benchmarks that use UseRealTime() (those that wait on sockets).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tamsel::bench {

class PairReporter : public benchmark::ConsoleReporter {
public:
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
                else if (part == "real_time")
                    realTime = true;
                else if (part.rfind("min_time:", 0) != 0 && part.rfind("iterations:", 0) != 0 &&
                         part.rfind("repeats:", 0) != 0)
                    key += (key.empty() ? "" : "/") + part;
            }
            if (side.empty())
                continue;
            // CPU time, unless the benchmark asked for wall-clock time (it waits on I/O).
            // With repetitions the fastest one counts: on a busy machine it is the least disturbed.
            const double seconds = (realTime ? run.real_accumulated_time : run.cpu_accumulated_time) /
                                   static_cast<double>(run.iterations);
            double &best = side == "raw" ? m_pairs[key].raw : m_pairs[key].ours;
            if (best <= 0 || seconds < best)
                best = seconds;
        }
    }

    void Finalize() override
    {
        std::ostream &out = GetOutputStream();
        bool header = false;
        for (const auto &[key, pair] : m_pairs) {
            if (pair.raw <= 0 || pair.ours <= 0)
                continue;
            if (!header) {
                out << "\n" << pad("case", 44) << pad("time ours/raw", 16) << "rate ours/raw\n";
                header = true;
            }
            char line[64];
            std::snprintf(line, sizeof line, "%-16.2f%.2f", pair.ours / pair.raw, pair.raw / pair.ours);
            out << pad(key, 44) << line << "\n";
        }
        ConsoleReporter::Finalize();
    }

private:
    struct Pair {
        double raw = 0; // seconds per iteration
        double ours = 0;
    };

    static std::string pad(std::string text, size_t width)
    {
        if (text.size() < width)
            text.append(width - text.size(), ' ');
        else
            text += ' ';
        return text;
    }

    std::map<std::string, Pair> m_pairs;
};

// Parses the benchmark flags, runs the registered benchmarks with the pair reporter and
// gives the process's exit code.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace tamsel::bench
