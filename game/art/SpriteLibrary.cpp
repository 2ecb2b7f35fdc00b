/*
 * Keeps one entry per sprite name and takes it from a registered painter, through a PictureJob, to
 * a finished sprite. PaintAhead makes jobs early and posts some to the workers, while Get makes a
 * missing job itself, takes its result and stores the sprite. All of this shares one Library
 * object without a lock, so these calls belong on the main thread. The cache must be set before
 * painting starts, because a job is given the cache when it is made.
 */
#include "game/art/SpriteLibrary.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "game/art/ArtCatalog.hpp"
#include "game/art/PaintWorkers.hpp"
#include "game/art/PictureJob.hpp"
#include "game/art/PictureScale.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/PictureCache.hpp"
#include "platform/render/Texture.hpp"

namespace Art {
namespace {

// With neither sprite nor job the entry is idle, and the next Get starts it from paint.
struct Entry {
    SpriteLibrary::Paint paint;
    SpriteLibrary::Runs runs = SpriteLibrary::Runs::OnAnyThread;
    std::uint64_t order = 0;  // registration order: the first screens' art is registered first
    std::shared_ptr<platform::Sprite> sprite;
    bool cached = false;  // the disk cache holds the sprite, so it may be forgotten and loaded again
    std::shared_ptr<PictureJob> job;  // set while the sprite is being painted or loaded
};

struct Library {
    std::map<std::string, Entry, std::less<>> entries;
    std::uint64_t registered = 0;
    std::shared_ptr<platform::PictureCache> cache;
    bool storeFailureLogged = false;
};

Library& State() {
    static Library library;
    return library;
}

// Made on first use, after every painter's statics, so it is destroyed (and joined) before them.
PaintWorkers& Workers() {
    static PaintWorkers workers;
    return workers;
}

// Register does not call this, so painters can be registered from inside RegisterAll without
// re-entering the static's initialisation.
void EnsureCatalog() {
    static const bool done = [] {
        ArtCatalog::RegisterAll();
        return true;
    }();
    (void)done;
}

bool Big(const platform::Sprite& sprite) {
    const auto& texture = sprite.texture();
    return texture != nullptr && texture->width() * texture->height() >= PictureScale::kMinimumPixels;
}

void StartJob(Entry& entry, const std::string& name) {
    if (!entry.sprite && !entry.job) {
        entry.job = std::make_shared<PictureJob>(name, entry.paint, State().cache);
    }
}

// The pointers stay good while Get fills entries in, because map nodes do not move and no entry is
// erased here.
std::vector<std::pair<const std::string, Entry>*> InRegistrationOrder() {
    std::vector<std::pair<const std::string, Entry>*> list;
    for (auto& item : State().entries) {
        list.push_back(&item);
    }
    std::sort(list.begin(), list.end(),
              [](const auto* a, const auto* b) { return a->second.order < b->second.order; });
    return list;
}

}  // namespace

// The reference is to the entry's own pointer, which Release, Forget, TrimUnused or a new Register
// can empty; copy it to keep the sprite.
const std::shared_ptr<platform::Sprite>& SpriteLibrary::Get(std::string_view name) {
    EnsureCatalog();
    Library& library = State();
    auto it = library.entries.find(name);
    if (it == library.entries.end()) {
        throw std::logic_error("SpriteLibrary: no sprite named \"" + std::string(name) + "\"");
    }
    Entry& entry = it->second;
    if (!entry.sprite) {
        StartJob(entry, it->first);
        // The job leaves the entry before Take, so if the painter throws, the next Get starts a
        // new job instead of meeting the failed one.
        const std::shared_ptr<PictureJob> job = std::move(entry.job);
        entry.job.reset();
        std::shared_ptr<platform::Sprite> sprite = job->Take();
        if (!job->storeError().empty() && !library.storeFailureLogged) {
            library.storeFailureLogged = true;
            platform::Log::Warning("SpriteLibrary: painted pictures are not kept for the next start: {}",
                                   job->storeError());
        }
        if (!sprite) {
            throw std::logic_error("SpriteLibrary: painting \"" + std::string(name) + "\" gave nothing");
        }
        sprite->name = it->first;
        entry.sprite = std::move(sprite);
        // Without a cache, or after a failed store, this stays false and TrimUnused keeps the
        // sprite.
        entry.cached = library.cache != nullptr && (job->loaded() || job->storeError().empty());
    }
    return entry.sprite;
}

void SpriteLibrary::Register(std::string name, Paint paint, Runs runs) {
    if (!paint) {
        throw std::logic_error("SpriteLibrary: \"" + name + "\" needs a painter");
    }
    Library& library = State();
    // Replacing a name also gives it a new order: after three registrations, registering the first
    // again makes it number 4, behind the others.
    library.entries.insert_or_assign(std::move(name),
                                     Entry{std::move(paint), runs, ++library.registered, {}, false, {}});
}

bool SpriteLibrary::Has(std::string_view name) {
    EnsureCatalog();
    return State().entries.find(name) != State().entries.end();
}

std::vector<std::string> SpriteLibrary::Names() {
    EnsureCatalog();
    std::vector<std::string> names;
    for (const auto& [name, entry] : State().entries) {
        names.push_back(name);
    }
    return names;
}

void SpriteLibrary::UseCache(std::optional<std::filesystem::path> folder) {
    Library& library = State();
    library.cache = folder
                        ? std::make_shared<platform::PictureCache>(*folder / "pictures", ArtCatalog::kVersion)
                        : nullptr;
    // A new folder may give its own warning.
    library.storeFailureLogged = false;
}

void SpriteLibrary::PaintAhead() {
    EnsureCatalog();
    for (auto* item : InRegistrationOrder()) {
        Entry& entry = item->second;
        if (entry.sprite || entry.job || entry.runs == Runs::WhenAsked ||
            (State().cache != nullptr && State().cache->HasCurrent(item->first))) {
            continue;
        }
        StartJob(entry, item->first);
        // A main-thread painter gets its job here too, but it is not posted and waits for Get.
        if (entry.runs == Runs::OnAnyThread) {
            Workers().Post(entry.job);
        }
    }
}

void SpriteLibrary::StartPainting(std::optional<std::filesystem::path> cacheFolder) {
    UseCache(std::move(cacheFolder));
    PaintAhead();
}

void SpriteLibrary::PaintAll() {
    PaintAhead();
    const auto order = InRegistrationOrder();
    // The main thread's own painters first, while the workers are busy with the rest.
    for (auto* item : order) {
        if (item->second.runs == Runs::OnMainThread) {
            Get(item->first);
        }
    }
    // Finished sprites return at once; this waits for the workers' jobs and does what PaintAhead
    // skipped, the cached and WhenAsked pictures.
    for (auto* item : order) {
        Get(item->first);
    }
}

void SpriteLibrary::Forget() {
    for (auto& [name, entry] : State().entries) {
        entry.sprite.reset();
        entry.job.reset();
    }
}

// A use count of 1 means the library alone holds the sprite, and the sprite alone its texture. A
// prop still on show holds a second reference, so the count is 2 and it stays.
void SpriteLibrary::TrimUnused() {
    for (auto& [name, entry] : State().entries) {
        // Painted ahead (on a first start) and not asked for yet: the cache has it now.
        if (entry.job && entry.job->FinishedInCache(PictureScale::kMinimumPixels)) {
            entry.job.reset();
        }
        // A material may hold the texture without its sprite: then the pixels are still in use.
        if (entry.sprite && entry.cached && entry.sprite.use_count() == 1 &&
            entry.sprite->texture().use_count() == 1 && Big(*entry.sprite)) {
            entry.sprite.reset();
        }
    }
}

// Unknown names are ignored, and a job under way is kept. Unlike TrimUnused, this does not ask
// whether the cache has the picture, so the next Get may have to paint it again.
void SpriteLibrary::Release(std::string_view name) {
    auto it = State().entries.find(name);
    if (it != State().entries.end()) {
        it->second.sprite.reset();
    }
}

}  // namespace Art
