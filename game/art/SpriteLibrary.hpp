#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.hpp"

namespace Art {

/// Every sprite the game names, painted in code the first time it is asked for. The game ships no image
/// files. Painters may run on worker threads ahead of time and their pictures may come from an on-disk
/// cache; either way Get hands out the same pixels, and sprites are only ever handed out on the main thread.
/// Pictures are kept for the process (scene reloads reuse them) until TrimUnused lets the big ones that
/// nothing uses go.
class SpriteLibrary {
  public:
    using Paint = std::function<std::shared_ptr<platform::Sprite>()>;
    /// Where a painter may run: anywhere when it only computes pixels, on the main thread when it uses
    /// something that is not thread-safe (text goes through the font library). WhenAsked pictures are
    /// never painted ahead, only by the Get that first needs them: many pictures of which a player sees a
    /// few (the clothes) would cost the start its time and memory.
    enum class Runs { OnAnyThread, OnMainThread, WhenAsked };

    /// The sprite of that name, painted (or loaded) now if it was not yet, or waited for when a worker is on
    /// it. An unknown name is a logic error, and so is whatever the painter threw.
    static const std::shared_ptr<platform::Sprite>& Get(std::string_view name);
    /// Adds (or replaces) how a named sprite is painted; a sprite already painted under it is dropped.
    static void Register(std::string name, Paint paint, Runs runs = Runs::OnAnyThread);
    static bool Has(std::string_view name);
    /// Registered names, sorted.
    static std::vector<std::string> Names();

    /// Keeps painted pictures in folder between runs, so a later start loads them; none (the default) turns
    /// the cache off. A folder that cannot be written is logged once and pictures are painted as before.
    static void UseCache(std::optional<std::filesystem::path> folder);
    /// Starts painting every registered sprite that is neither painted yet nor kept in the disk cache on
    /// worker threads, in the order they were registered, and returns at once (what the cache holds loads
    /// quickly when asked for). Main-thread and WhenAsked painters wait for Get.
    static void PaintAhead();
    /// The game's start: UseCache(cacheFolder), then PaintAhead.
    static void StartPainting(std::optional<std::filesystem::path> cacheFolder);
    /// Paints (or loads) every registered sprite not painted yet, on the workers and this thread, and waits.
    static void PaintAll();
    /// Forgets the painted sprites (they are painted again on demand).
    static void Forget();
    /// Forgets the big pictures that the disk cache holds and nothing but the library uses any more (a
    /// stage's props once the climb has left it, a screen's art once its rows are rebuilt, what was painted
    /// ahead on a first start and not asked for yet); the next Get
    /// loads them again, which costs far less than keeping every picture for the whole session. Called
    /// between frames, so a sprite asked for within a frame stays for that frame.
    static void TrimUnused();
    /// Forgets one painted sprite: its memory goes once nothing shows it any more, and the next Get paints
    /// (or loads) it again. For the big pictures of a moment that passes, such as the loading screen.
    static void Release(std::string_view name);
};

}  // namespace Art
