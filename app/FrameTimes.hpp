#pragma once

#include <cstdint>
#include <vector>

namespace app {

/// Wall-clock frame durations of a session, kept as counts per duration step so that memory stays the
/// same however long the session runs: 0.01 ms steps up to 100 ms, then 1 ms steps.
class FrameTimes {
  public:
    /// Frames up to this long are kept to 0.01 ms, longer ones to 1 ms.
    static constexpr double kFineMs = 100.0;
    /// Longer frames count as this long.
    static constexpr double kMaxMs = 10'000.0;

    /// Notes one frame of `ms` milliseconds (negative counts as 0).
    void Add(double ms);
    /// Frames noted so far.
    std::int64_t Count() const { return count_; }
    /// The smallest duration that `percent` of the frames do not exceed (nearest rank), in milliseconds
    /// to the step; 0 when no frame was noted.
    double Percentile(double percent) const;

  private:
    std::vector<std::uint32_t> buckets_;
    std::int64_t count_ = 0;
};

}  // namespace app
