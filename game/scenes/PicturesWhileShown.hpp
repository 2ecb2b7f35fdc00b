#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.hpp"

namespace platform {
class SpriteRenderer;
class Image;
}  // namespace platform

/// Lets go of the pictures of its object's sprites and images while the object is hidden, and asks the
/// sprite library for them again when it shows: a big screen that is seen now and then (the doors) then
/// costs no memory in between. Only for objects whose scripts do not change their pictures while hidden.
class PicturesWhileShown : public platform::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<std::pair<platform::SpriteRenderer*, std::string>> sprites_;
    std::vector<std::pair<platform::Image*, std::string>> images_;
};
