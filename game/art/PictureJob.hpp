#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/render/PictureCache.hpp"
#include "platform/render/Sprite.hpp"

namespace Art {

/// One named picture to load from the cache or paint (and then keep in the cache), on whichever thread gets
/// to it first: a worker ahead of time, or the thread that needs it now. Anyone else waits for that one run,
/// so a picture is never painted twice and its pixels do not depend on which thread painted it.
class PictureJob {
  public:
    using Paint = std::function<std::shared_ptr<platform::Sprite>()>;

    /// cache may be null (paint only).
    PictureJob(std::string name, Paint paint, std::shared_ptr<platform::PictureCache> cache);

    /// Runs the job on this thread unless another thread has started it; returns at once in that case.
    void RunIfWaiting();
    /// The sprite, run here if nobody has started it, else waited for. Rethrows what the painter threw.
    std::shared_ptr<platform::Sprite> Take();

    /// Whether the run has ended with a picture of at least minimumPixels that the cache holds (loaded from
    /// it, or stored in it): such a job may be dropped unclaimed and the picture loaded again when asked.
    bool FinishedInCache(int minimumPixels);
    /// After Take: the sprite came from the cache.
    bool loaded() const { return loaded_; }
    /// After Take: why the painted sprite could not be kept in the cache (empty when it was, or not asked).
    const std::string& storeError() const { return storeError_; }

  private:
    enum class State { Waiting, Running, Done };

    void Run();

    std::mutex mutex_;
    std::condition_variable finished_;
    State state_ = State::Waiting;
    std::string name_;
    Paint paint_;
    std::shared_ptr<platform::PictureCache> cache_;
    std::shared_ptr<platform::Sprite> sprite_;
    std::exception_ptr error_;
    bool loaded_ = false;
    std::string storeError_;
};

}  // namespace Art
