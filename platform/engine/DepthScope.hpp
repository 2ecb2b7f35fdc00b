#pragma once

namespace platform {

/// One level deeper on a nesting counter for the scope's life, also when what runs inside throws. The
/// counter is the caller's and must outlive the scope.
class DepthScope {
  public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

  private:
    int& depth_;
};

}  // namespace platform
