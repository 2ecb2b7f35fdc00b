/*
 * Keeps a histogram of frame durations and reads percentiles from it. Add rounds each duration to
 * a bucket, and Percentile walks the counts upward and turns a bucket back into milliseconds, so
 * the two mappings must stay inverse to each other.
 */
#include "app/FrameTimes.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app {
namespace {

// Fine steps per millisecond; dividing by it, rather than multiplying by 0.01, gives the shortest decimal.
constexpr double kFinePerMs = 100.0;
constexpr auto kFineBuckets = static_cast<std::size_t>(FrameTimes::kFineMs * kFinePerMs);
constexpr auto kBuckets =
    kFineBuckets + static_cast<std::size_t>(FrameTimes::kMaxMs - FrameTimes::kFineMs) + 1;

// 16.67 ms goes to bucket 1667, and 250.4 ms to 10000 + 150, read back as 250 ms. A value such as
// 99.996 rounds up to bucket 10000, the one 100 ms uses.
std::size_t BucketOf(double ms) {
    if (ms < FrameTimes::kFineMs) {
        return static_cast<std::size_t>(std::lround(ms * kFinePerMs));
    }
    return kFineBuckets + static_cast<std::size_t>(std::lround(ms - FrameTimes::kFineMs));
}

double MillisecondsOf(std::size_t bucket) {
    if (bucket <= kFineBuckets) {
        return static_cast<double>(bucket) / kFinePerMs;
    }
    return FrameTimes::kFineMs + static_cast<double>(bucket - kFineBuckets);
}

}  // namespace

void FrameTimes::Add(double ms) {
    if (buckets_.empty()) {
        buckets_.assign(kBuckets, 0);
    }
    // NaN is replaced first, since clamp would pass it through to the index.
    ++buckets_[BucketOf(std::clamp(std::isnan(ms) ? 0.0 : ms, 0.0, kMaxMs))];
    ++count_;
}

double FrameTimes::Percentile(double percent) const {
    if (!(percent > 0.0 && percent <= 100.0)) {
        throw std::logic_error("FrameTimes.Percentile: percent must be in (0, 100]");
    }
    if (count_ == 0) {
        return 0.0;
    }
    // With 3 frames, 50 percent gives ceil(1.5) = 2, the second shortest.
    const auto rank = static_cast<std::int64_t>(std::ceil(percent * static_cast<double>(count_) / 100.0));
    std::int64_t seen = 0;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        seen += buckets_[i];
        if (seen >= rank) {
            return MillisecondsOf(i);
        }
    }
    return kMaxMs;
}

}  // namespace app
