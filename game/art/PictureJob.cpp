/*
 * Runs a picture's load or paint once and hands the outcome to whoever takes it. The state only
 * moves forward, from Waiting through Running to Done, and mutex_ guards each change. The slow
 * work itself runs without the lock, on local results that are published together at the end.
 */
#include "game/art/PictureJob.hpp"

#include "game/art/PictureScale.hpp"
#include "platform/render/Texture.hpp"

namespace Art {

PictureJob::PictureJob(std::string name, Paint paint, std::shared_ptr<platform::PictureCache> cache)
    : name_(std::move(name)), paint_(std::move(paint)), cache_(std::move(cache)) {}

void PictureJob::RunIfWaiting() {
    {
        const std::lock_guard lock(mutex_);
        if (state_ != State::Waiting) {
            return;
        }
        // Claiming the job under the lock lets one caller through. The lock must be released
        // before Run, which takes the same mutex to publish.
        state_ = State::Running;
    }
    Run();
}

std::shared_ptr<platform::Sprite> PictureJob::Take() {
    RunIfWaiting();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return state_ == State::Done; });
    if (error_) {
        std::rethrow_exception(error_);
    }
    return sprite_;
}

bool PictureJob::FinishedInCache(int minimumPixels) {
    const std::lock_guard lock(mutex_);
    // A loaded picture counts as cached whatever storeError_ says; a painted one counts only if
    // storing left no error.
    if (state_ != State::Done || !sprite_ || !cache_ || (!loaded_ && !storeError_.empty())) {
        return false;
    }
    const auto& texture = sprite_->texture();
    return texture != nullptr && texture->width() * texture->height() >= minimumPixels;
}

void PictureJob::Run() {
    std::shared_ptr<platform::Sprite> sprite;
    std::exception_ptr error;
    bool loaded = false;
    std::string storeError;
    try {
        if (cache_) {
            sprite = cache_->Load(name_);
            loaded = sprite != nullptr;
        }
        if (!sprite) {
            sprite = PictureScale::AtScreenScale(paint_());
            if (sprite && cache_) {
                cache_->Store(name_, *sprite, &storeError);
            }
        }
    } catch (...) {
        // Keeping the exception lets the job still reach Done; otherwise threads waiting in Take
        // would never wake.
        error = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        sprite_ = std::move(sprite);
        error_ = error;
        loaded_ = loaded;
        storeError_ = std::move(storeError);
        state_ = State::Done;
        paint_ = nullptr;  // what the painter captured is not needed any more
    }
    finished_.notify_all();
}

}  // namespace Art
