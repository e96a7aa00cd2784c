#pragma once
// A console reporter that also keeps the fastest repetition of every
// benchmark, for the tables of ratios the comparison benchmarks print.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace bench {

class Fastest : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const double perIteration = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            auto [it, first] = best.try_emplace(run.run_name.function_name, perIteration);
            if (!first) it->second = std::min(it->second, perIteration);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Seconds per iteration of the fastest repetition, or 0 if it did not run.
    double Of(const std::string& name) const {
        const auto it = best.find(name);
        return it == best.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> best;
};

}  // namespace bench
