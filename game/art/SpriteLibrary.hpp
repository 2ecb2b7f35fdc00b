#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.hpp"

namespace Art {

/// Every sprite the game names, painted in code the first time it is asked for and then kept for the
/// process (scene reloads reuse them). The game ships no image files.
class SpriteLibrary {
  public:
    using Paint = std::function<std::shared_ptr<platform::Sprite>()>;

    /// The sprite of that name, painted now if it was not yet. An unknown name is a logic error.
    static const std::shared_ptr<platform::Sprite>& Get(std::string_view name);
    /// Adds (or replaces) how a named sprite is painted; a sprite already painted under it is dropped.
    static void Register(std::string name, Paint paint);
    static bool Has(std::string_view name);
    /// Registered names, sorted.
    static std::vector<std::string> Names();
    /// Paints every registered sprite not painted yet (start-up, before the first screen shows).
    static void PaintAll();
    /// Forgets the painted sprites (they are painted again on demand).
    static void Forget();
};

}  // namespace Art
