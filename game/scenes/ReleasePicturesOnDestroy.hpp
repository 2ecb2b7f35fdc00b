#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.hpp"

/// Lets the sprite library forget named pictures when its object goes, so the big pictures of a screen
/// shown once (the loading screen, the door) do not stay in memory for the rest of the session.
class ReleasePicturesOnDestroy : public platform::Component {
  public:
    std::vector<std::string> pictures;

    void OnDestroy() override;
};
