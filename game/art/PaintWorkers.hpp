#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/art/PictureJob.hpp"

namespace Art {

/// A few threads that run picture jobs in the order they were posted. The threads start with the first job
/// and wait for more until the workers are destroyed; jobs not started by then stay for whoever takes them.
class PaintWorkers {
  public:
    explicit PaintWorkers(unsigned threads = DefaultThreads());
    ~PaintWorkers();
    PaintWorkers(const PaintWorkers&) = delete;
    PaintWorkers& operator=(const PaintWorkers&) = delete;

    void Post(std::shared_ptr<PictureJob> job);
    unsigned threads() const { return threadCount_; }

    /// One fewer than the machine's cores (the main thread paints too), at least one, at most seven.
    static unsigned DefaultThreads();

  private:
    void Work();

    unsigned threadCount_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::shared_ptr<PictureJob>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Art
