// The benchmark's table, in Markdown. A row is measured and printed as it is added.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// Does its work once, and answers with the milliseconds that count.
using Timing = std::function<double()>;

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

// Upper bounds on a ratio.
struct Goal {
    std::optional<double> limit;
    std::optional<double> aim;
};

struct Amount {
    std::string text;
    bool withinLimit;
};

class Table {
public:
    // Leaves out the rows whose names do not contain `filter`.
    explicit Table(std::string filter);

    // The two sides take turns, so that whatever else the machine does slows both alike. The first turn only
    // warms up. False for a row that is left out.
    bool AddRatio(const std::string& name, Goal goal, const Timing& subject, const Timing& reference);
    void AddAmount(const std::string& name, const std::string& limit, const std::function<Amount()>& measure);

private:
    bool Wants(const std::string& name) const { return name.find(filter_) != std::string::npos; }

    std::string filter_;
};
