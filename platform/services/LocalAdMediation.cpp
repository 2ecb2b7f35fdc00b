/*
 * Plays out an ad's life without a network, advanced by Update. A placement goes from fetching to
 * ready at a pump, Show uses it up and makes it the playing ad, and Close ends it early or at full
 * length. Each change is queued as a state, and listeners hear of it only from Update, never from
 * inside Show or Skip.
 */
#include "platform/services/LocalAdMediation.hpp"

#include "platform/engine/Log.hpp"

#include <algorithm>

namespace platform {
namespace {

// The enum value is the slot in listeners_, which has three, so values must stay within 0 to 2.
std::size_t Index(AdMediation::Format format) {
    return static_cast<std::size_t>(format);
}

}  // namespace

void LocalAdMediation::Start(const std::string& publisherId) {
    started_ = true;
    ++startCount_;
    publisherId_ = publisherId;
}

void LocalAdMediation::SetDisplayListener(Format format, DisplayListener listener) {
    listeners_[Index(format)] = std::move(listener);
}

void LocalAdMediation::Fetch(Format format, const std::string& tag) {
    fetches_.emplace_back(format, tag);
    // No state is reported when there is no ad; the placement just stays unavailable.
    if (!started_ || !Online() || options_.noFill.count(tag) != 0) {
        return;
    }
    fetching_.emplace_back(format, tag);
}

bool LocalAdMediation::IsAvailable(Format format, const std::string& tag) const {
    return ready_.count({format, tag}) != 0;
}

void LocalAdMediation::Report(Format format, std::string state, std::string tag) {
    states_.push_back({format, {std::move(state), std::move(tag)}});
}

void LocalAdMediation::Show(Format format, const std::string& tag) {
    shows_.emplace_back(format, tag);
    // One ad at a time; a ready ad is used up by its show.
    if (playing_ || ready_.erase({format, tag}) == 0 || options_.failShows) {
        // A show refused because another ad is playing keeps its ready ad, as the test stops
        // before the erase. With failShows set, the ad is already used up.
        Report(format, "failed", tag);
        return;
    }
    playing_ = PlayingAd{format, tag, 0.0f, options_.adSeconds};
    Report(format, "show", tag);
    Report(format, "audio_starting", tag);
}

void LocalAdMediation::Close(bool complete) {
    if (!playing_) {
        return;
    }
    // Copied before the reset, since the reports below still need its format and tag.
    const PlayingAd ad = *playing_;
    playing_.reset();
    Report(ad.format, "audio_finished", ad.tag);
    if (ad.format == Format::Incentivized) {
        Report(ad.format, complete ? "incentivized_result_complete" : "incentivized_result_incomplete",
               ad.tag);
    }
    Report(ad.format, "hide", ad.tag);
}

void LocalAdMediation::Skip() {
    Close(false);
}

bool LocalAdMediation::OnBackPressed() {
    ++backPresses_;
    if (!playing_) {
        return false;
    }
    Skip();
    return true;
}

void LocalAdMediation::ShowTestSuite() {
    ++testSuiteOpenings_;
    Log::Info("ad sandbox: the test suite lists {} ready placement(s)", ready_.size());
}

void LocalAdMediation::Update(float realDt) {
    // Done before the listeners run, so one of them can show a newly ready ad at once. Fetching
    // the same placement twice still yields one ad.
    for (const Placement& placement : std::exchange(fetching_, {})) {
        ready_.insert(placement);
    }
    if (playing_) {
        // Negative time counts as zero. With 5 seconds and steps of 2, elapsed goes 2, 4, 6 and
        // the ad closes on the third pump, its closing states going out in that same pump.
        playing_->elapsed += std::max(0.0f, realDt);
        if (playing_->elapsed >= playing_->duration) {
            Close(true);
        }
    }
    // States reported by the listeners below wait for the next pump.
    auto due = std::exchange(states_, {});
    for (auto& [format, report] : due) {
        // Copied: a listener may replace itself.
        const DisplayListener listener = listeners_[Index(format)];
        if (listener) {
            listener(report.first, report.second);
        }
    }
}

}  // namespace platform
