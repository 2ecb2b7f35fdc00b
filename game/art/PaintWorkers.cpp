/*
 * Runs picture jobs on background threads in the order they were posted. The first Post starts the
 * threads, and Work takes jobs under the lock but runs them outside it. Destruction drops the
 * waiting jobs, then joins once running ones finish.
 */
#include "game/art/PaintWorkers.hpp"

#include <algorithm>

namespace Art {

PaintWorkers::PaintWorkers(unsigned threads) : threadCount_(std::max(1u, threads)) {}

PaintWorkers::~PaintWorkers() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so no worker can miss it between checking the condition and going to
        // sleep.
        stopping_ = true;
        queue_.clear();
    }
    posted_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

unsigned PaintWorkers::DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Leaves one core free: 8 cores give 7 threads, 16 also give 7, and an unknown count of 0
    // gives 1.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 7u);
}

void PaintWorkers::Post(std::shared_ptr<PictureJob> job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        if (threads_.empty()) {
            for (unsigned i = 0; i < threadCount_; ++i) {
                threads_.emplace_back([this] { Work(); });
            }
        }
    }
    posted_.notify_one();
}

void PaintWorkers::Work() {
    for (;;) {
        std::shared_ptr<PictureJob> job;
        {
            std::unique_lock lock(mutex_);
            posted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // A job only the queue still holds was forgotten or replaced: nobody will take its picture.
        if (job.use_count() > 1) {
            job->RunIfWaiting();
        }
    }
}

}  // namespace Art
