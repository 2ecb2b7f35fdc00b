/*
 * Checks how the sprite library gets its pictures: painted on demand, painted ahead on workers, or
 * loaded from a cache folder. Most tests follow one pattern: paint a picture, take a snapshot,
 * make the library forget it, ask again, then compare the snapshots and the number of times the
 * painter ran. That count tells a loaded picture from a repainted one, since both look the same.
 * The library is shared by the whole process, so the fixture detaches the cache and forgets the
 * pictures before and after each test; registered painters stay.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/art/ArtCatalog.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/PictureCache.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {
namespace {

namespace fs = std::filesystem;

// Everything a later start relies on, byte for byte.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<platform::Color32> pixels;
    std::string textureName;
    platform::Rect rect;
    platform::Vector2 pivot;
    platform::Vector4 border;
    float pixelsPerUnit = 0.0f;

    // The comparison goes member by member, pixels included. The sprite's own name is not part of
    // it, so the cache test checks that separately.
    bool operator==(const Snapshot&) const = default;
};

// The pixels are copied, so a snapshot can still be compared after the library has dropped the
// sprite.
Snapshot Take(const platform::Sprite& sprite) {
    const auto& picture = dynamic_cast<const platform::Texture2D&>(*sprite.texture());
    return {picture.width(), picture.height(),      {picture.pixels().begin(), picture.pixels().end()},
            picture.name,    sprite.rect(),         sprite.normalizedPivot(),
            sprite.border(), sprite.pixelsPerUnit()};
}

// Get paints or loads whatever the library does not hold yet, so the state of the library and its
// cache before the call decides which route is tested.
std::map<std::string, Snapshot> TakeAll() {
    std::map<std::string, Snapshot> all;
    for (const std::string& name : SpriteLibrary::Names()) {
        all[name] = Take(*SpriteLibrary::Get(name));
    }
    return all;
}

class PaintAheadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps test processes running at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("gorvane-art-cache-" + std::to_string(std::random_device{}()));
        SpriteLibrary::UseCache(std::nullopt);
        SpriteLibrary::Forget();
    }
    // The cache is detached before its folder is deleted, and the error code keeps a failed
    // clean-up from throwing out of TearDown.
    void TearDown() override {
        SpriteLibrary::UseCache(std::nullopt);
        SpriteLibrary::Forget();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // A small picture whose painter counts its runs. The count is shared, not the fixture's: the painter
    // stays registered after the test.
    void RegisterCounted(const std::string& name, platform::Color32 colour) {
        SpriteLibrary::Register(name, [count = paintings_, colour] {
            ++*count;
            // Unequal sides, a pivot off the centre and a texture name unlike the sprite's would
            // show up in the snapshot if a cached copy mixed them up or lost them.
            auto texture = platform::Texture2D::Create(3, 2);
            texture->Fill(colour);
            texture->name = "counted";
            return platform::Sprite::Create(texture, {0.5f, 0.0f});
        });
    }

    // Opens the same files as the library does when it is given folder_, but apart from it, so a
    // test can see what is really on disk. Another version number stands for art code of another
    // age.
    platform::PictureCache Cache(std::uint32_t version = ArtCatalog::kVersion) const {
        return platform::PictureCache(folder_ / "pictures", version);
    }

    fs::path folder_;
    // Atomic because painters may run on the library's worker threads.
    std::shared_ptr<std::atomic<int>> paintings_ = std::make_shared<std::atomic<int>>(0);
};

TEST_F(PaintAheadTest, EveryPictureIsTheSameSeriallyInParallelAndFromTheCache) {
    const auto serial = TakeAll();  // painted one by one on this thread, no cache
    ASSERT_GT(serial.size(), 50u);

    // Without this the library would still hold the serial pictures, and PaintAll would have
    // nothing to paint or store.
    SpriteLibrary::Forget();
    SpriteLibrary::UseCache(folder_);
    SpriteLibrary::PaintAll();  // painted on the workers, and stored
    EXPECT_EQ(TakeAll(), serial);

    // Reading the entries directly proves that they were stored; the comparison above could be met
    // from memory alone.
    const platform::PictureCache cache = Cache();
    for (const auto& [name, snapshot] : serial) {
        const auto stored = cache.Load(name);
        ASSERT_NE(stored, nullptr) << name;
        EXPECT_EQ(Take(*stored), snapshot) << name;
    }
    SpriteLibrary::Forget();
    SpriteLibrary::PaintAll();  // loaded from the cache
    EXPECT_EQ(TakeAll(), serial);
}

TEST_F(PaintAheadTest, AStoredPictureIsLoadedInsteadOfPainted) {
    RegisterCounted("test_counted", {10, 20, 30, 255});
    SpriteLibrary::UseCache(folder_);
    const Snapshot painted = Take(*SpriteLibrary::Get("test_counted"));
    EXPECT_EQ(*paintings_, 1);

    SpriteLibrary::Forget();
    const auto& loaded = SpriteLibrary::Get("test_counted");
    // Still 1 after the library forgot the picture, so the second one came from the cache.
    EXPECT_EQ(*paintings_, 1);
    EXPECT_EQ(Take(*loaded), painted);
    EXPECT_EQ(loaded->name, "test_counted");
}

TEST_F(PaintAheadTest, TrimmingForgetsOnlyBigCachedPicturesThatNothingUses) {
    SpriteLibrary::Register("test_big", [count = paintings_] {
        ++*count;
        auto texture = platform::Texture2D::Create(256, 256);
        texture->Fill({10, 20, 30, 255});
        return platform::Sprite::Create(texture);
    });
    RegisterCounted("test_counted", {1, 2, 3, 255});  // small

    // Without a cache nothing could be loaded again, so nothing goes.
    std::weak_ptr<platform::Sprite> uncached = SpriteLibrary::Get("test_big");
    SpriteLibrary::TrimUnused();
    EXPECT_FALSE(uncached.expired());

    // Drops the picture painted without a cache, so that the next Get paints it again and this
    // time stores it.
    SpriteLibrary::Forget();
    *paintings_ = 0;
    SpriteLibrary::UseCache(folder_);
    // This strong pointer plays the part of a user of the picture; while it lives, trimming must
    // leave the sprite alone.
    std::shared_ptr<platform::Sprite> held = SpriteLibrary::Get("test_big");
    const std::weak_ptr<platform::Sprite> small = SpriteLibrary::Get("test_counted");
    const std::weak_ptr<platform::Sprite> big = held;
    SpriteLibrary::TrimUnused();
    EXPECT_FALSE(big.expired()) << "in use: kept";
    EXPECT_FALSE(small.expired()) << "small: kept";

    // Taken while the sprite is still held, to compare with the copy loaded after trimming.
    const Snapshot painted = Take(*held);
    held.reset();
    SpriteLibrary::TrimUnused();
    EXPECT_TRUE(big.expired()) << "forgotten once nothing used it";
    EXPECT_FALSE(small.expired());
    EXPECT_EQ(Take(*SpriteLibrary::Get("test_big")), painted);
    // One run for the big picture and one for the small; a repaint after trimming would make it 3.
    EXPECT_EQ(*paintings_, 2) << "loaded from the cache, not painted again";
}

TEST_F(PaintAheadTest, ADamagedOrStaleEntryIsPaintedAgainAndRewritten) {
    const platform::Color32 colour{10, 20, 30, 255};
    struct Case {
        const char* name;
        // Damages the stored file it is given. The last case ignores the path and replaces the
        // entry through a cache of another version.
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"a changed byte",
         [](const fs::path& file) {
             std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
             // Overwrites a single byte, the twelfth from the end, so the file keeps its length
             // and the change has to be noticed from the content.
             io.seekp(-12, std::ios::end);
             io.put('\x7f');
         }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"an older version of the art",
         [this](const fs::path&) {
             // A different picture under the same name, from art code of another version.
             auto texture = platform::Texture2D::Create(3, 2);
             texture->Fill({200, 0, 0, 255});
             // A failed ASSERT leaves just this lambda, not the test; the check after spoil then
             // stops the test if the entry still loads.
             ASSERT_TRUE(
                 Cache(ArtCatalog::kVersion - 1).Store("test_counted", *platform::Sprite::Create(texture)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no files, no picture in memory and a count of zero, so the counts
        // below belong to that case alone.
        fs::remove_all(folder_);
        SpriteLibrary::Forget();
        *paintings_ = 0;
        RegisterCounted("test_counted", colour);
        SpriteLibrary::UseCache(folder_);
        const Snapshot painted = Take(*SpriteLibrary::Get("test_counted"));
        ASSERT_EQ(*paintings_, 1);

        c.spoil(Cache().PathOf("test_counted"));
        // Confirms that the damage took effect; otherwise the repaint below would prove nothing.
        ASSERT_EQ(Cache().Load("test_counted"), nullptr);
        SpriteLibrary::Forget();
        EXPECT_EQ(Take(*SpriteLibrary::Get("test_counted")), painted);
        // One run for the first painting and one after the damage.
        EXPECT_EQ(*paintings_, 2);
        // A cache opened afresh must accept the entry again, which shows that the repaint also
        // replaced the bad file.
        const auto rewritten = Cache().Load("test_counted");
        ASSERT_NE(rewritten, nullptr);
        EXPECT_EQ(Take(*rewritten), painted);
    }
}

TEST_F(PaintAheadTest, ACacheFolderThatCannotBeWrittenIsLoggedOnceAndPaintingGoesOn) {
    fs::create_directories(folder_);
    // A plain file where the cache folder should be makes writing fail whatever rights the user
    // has, which removing write permission would not do for an administrator.
    std::ofstream(folder_ / "not-a-folder") << "x";
    RegisterCounted("test_counted_a", {1, 2, 3, 255});
    RegisterCounted("test_counted_b", {4, 5, 6, 255});
    // The capture starts before UseCache, so a warning counts whether it comes from opening the
    // folder or from the first failed store.
    platform::ScopedLogCapture log;
    SpriteLibrary::UseCache(folder_ / "not-a-folder");
    EXPECT_EQ(Take(*SpriteLibrary::Get("test_counted_a")).pixels.front(), platform::Color32(1, 2, 3, 255));
    EXPECT_EQ(Take(*SpriteLibrary::Get("test_counted_b")).pixels.front(), platform::Color32(4, 5, 6, 255));
    EXPECT_EQ(*paintings_, 2);
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        warnings += line.text.find("not kept") != std::string::npos ? 1 : 0;
    }
    // Two pictures could not be stored, yet just one warning is expected.
    EXPECT_EQ(warnings, 1) << log.Joined();
}

TEST_F(PaintAheadTest, PainterErrorsReachTheCallerAndMainThreadPaintersStayOnIt) {
    const std::thread::id main = std::this_thread::get_id();
    // Shared and captured by value because the painters stay registered after this test returns;
    // atomic because a painter on the wrong thread would write it from there.
    auto offMain = std::make_shared<std::atomic<bool>>(false);
    for (int i = 0; i < 8; ++i) {
        SpriteLibrary::Register(
            "test_main_" + std::to_string(i),
            [main, offMain] {
                if (std::this_thread::get_id() != main) {
                    *offMain = true;
                }
                return platform::Sprite::Create(platform::Texture2D::Create(1, 1));
            },
            SpriteLibrary::Runs::OnMainThread);
    }
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    SpriteLibrary::Register("test_broken", []() -> std::shared_ptr<platform::Sprite> {
        throw std::logic_error("broken painter");
    });
    SpriteLibrary::PaintAhead();
    // A worker may meet the error first, but it has to surface here, on the thread that asks for
    // the picture.
    EXPECT_THROW(SpriteLibrary::Get("test_broken"), std::logic_error);
    // Asking for all eight makes sure that their painters have run before the flag is read.
    for (int i = 0; i < 8; ++i) {
        SpriteLibrary::Get("test_main_" + std::to_string(i));
    }
    EXPECT_FALSE(*offMain);
}

TEST_F(PaintAheadTest, APictureAskedForOnlyWhenNeededIsNotPaintedAhead) {
    const std::thread::id main = std::this_thread::get_id();
    auto paintedOn = std::make_shared<std::vector<std::thread::id>>();
    SpriteLibrary::Register(
        "test_when_asked",
        [paintedOn] {
            paintedOn->push_back(std::this_thread::get_id());
            return platform::Sprite::Create(platform::Texture2D::Create(1, 1));
        },
        SpriteLibrary::Runs::WhenAsked);
    RegisterCounted("test_ahead_after_it", {1, 2, 3, 255});

    SpriteLibrary::PaintAhead();
    SpriteLibrary::Get("test_ahead_after_it");  // the workers have reached what came after it
    EXPECT_TRUE(paintedOn->empty());

    SpriteLibrary::Get("test_when_asked");
    SpriteLibrary::Get("test_when_asked");
    // Two requests but one painting: the second gets the sprite the library kept.
    ASSERT_EQ(paintedOn->size(), 1u);
    EXPECT_EQ(paintedOn->front(), main);
}

}  // namespace
}  // namespace Art
