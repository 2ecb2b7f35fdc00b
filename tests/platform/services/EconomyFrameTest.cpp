/*
 * Runs a small scene for two ticks to show when economy events reach their subscribers relative to
 * component updates. A component initializes the economy and gives coins in its Start, and both it
 * and the test write what they see into one shared journal. The order of the journal's lines is
 * the result: events raised in one frame come out in the next, before that frame's updates.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EconomyTestSupport.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/EconomyFrameSystem.hpp"

namespace platform::testing {
namespace {

// A catalogue the way the game hands over its own: through the source contract.
class TestStoreAssets : public EconomyCatalogueSource {
  public:
    // The lists below are taken from a catalogue built anew on each call, so changing one returned
    // list does not affect another.
    int GetVersion() const override { return 7; }
    std::vector<VirtualItem> GetCurrencies() const override { return TestCatalogue().currencies; }
    std::vector<VirtualItem> GetGoods() const override { return TestCatalogue().goods; }
    std::vector<VirtualItem> GetCurrencyPacks() const override { return TestCatalogue().currencyPacks; }
    std::vector<VirtualCategory> GetCategories() const override { return TestCatalogue().categories; }
};

// Starts the economy in its first frame, as the saved-data start-up does, and notes what each frame saw.
class StartUp : public Component {
  public:
    // The journal is kept by reference and must outlive the component.
    StartUp(std::filesystem::path path, std::vector<std::string>& journal)
        : path_(std::move(path)), log_(journal) {}

    void Start() override {
        // Subscribes before initializing, so the ready event cannot be missed. The token is a
        // member, which keeps the subscription for as long as the component exists.
        ready_ = Economy::storeInitialized().Subscribe(
            [this] { log_.push_back("ready in frame " + std::to_string(Time::frameCount())); });
        Economy::Initialize(TestStoreAssets(), path_);
        Economy::GiveItem("COIN", 3);
    }
    void Update() override { log_.push_back("update " + std::to_string(Time::frameCount())); }

  private:
    std::filesystem::path path_;
    std::vector<std::string>& log_;
    Subscription ready_;
};

TEST(EconomyFrame, EventsArriveAtTheStartOfTheFrameAfterTheOperation) {
    ResetProcessState();
    const EconomyFolder folder;
    const std::filesystem::path path = folder.path / "economy.sqlite";
    std::vector<std::string> journal;
    const Subscription coins = Economy::currencyBalanceChanged().Subscribe(
        [&](const VirtualItem&, int balance, int) { journal.push_back("coins " + std::to_string(balance)); });
    {
        // The inner block destroys the scene, and the component with it, before the journal is
        // examined.
        Scene scene("Economy");
        scene.CreateGameObject("Data")->AddComponent<StartUp>(path, journal);
        scene.Tick(1.0f / 60.0f);
        scene.Tick(1.0f / 60.0f);
        EXPECT_NE(SceneManager::GetSystem<EconomyFrameSystem>(), nullptr);
    }
    // Frame 1 runs Start and then Update, so only the update is noted. Frame 2 first delivers the
    // ready event and the balance of 3, in the order they were raised, and then updates.
    EXPECT_THAT(journal, ::testing::ElementsAre("update 1", "ready in frame 2", "coins 3", "update 2"));

    ResetProcessState();
}

}  // namespace
}  // namespace platform::testing
