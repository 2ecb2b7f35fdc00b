#pragma once

namespace platform {

/// A scene load in progress (SceneManager::LoadSceneAsync). progress climbs to 0.9 over a few frames;
/// the switch to the new scene waits there until allowSceneActivation is true, then happens at the end of
/// a frame, when progress becomes 1 and isDone true.
class AsyncOperation {
  public:
    /// When false, the load holds at progress 0.9.
    bool allowSceneActivation = true;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }

  private:
    friend class SceneManager;

    int buildIndex_ = -1;
    int stage_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace platform
