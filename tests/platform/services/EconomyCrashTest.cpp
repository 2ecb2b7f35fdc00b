#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "EconomyTestSupport.hpp"

namespace platform::testing {
namespace {

// What the parent gives before the first child starts; every purchase of the loop below is paid from it.
constexpr int kCoins = 1000000;
constexpr int kGems = 50;

// The coin and gem prices of the test catalogue, as the child's purchases spend them.
int CoinsSpent() {
    const int level = Economy::GetGoodUpgradeLevel("SHIELD");
    return 20 * Economy::GetItemBalance("POTION") + 10 * Economy::GetItemBalance("SHIELD") +
           (level >= 1 ? 100 : 0) + (level >= 2 ? 200 : 0) + 50 * Economy::GetItemBalance("HAT_RED");
}

int GemsSpent() {
    return (Economy::GetGoodUpgradeLevel("SHIELD") >= 3 ? 3 : 0) + 2 * Economy::GetItemBalance("HAT_BLUE");
}

// The child: opens the economy, tells the parent it is ready, then buys until it is killed. It must not
// touch gtest; any failure ends it with a status the parent reports.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& store, int ready) {
    try {
        Economy::Initialize(TestCatalogue(), store);
        if (write(ready, "r", 1) != 1) {
            _exit(3);
        }
        for (unsigned i = 0;; ++i) {
            Economy::BuyItem("POTION");
            Economy::BuyItem("SHIELD");
            if (i % 5 == 0) {
                try {
                    Economy::UpgradeGood("SHIELD");
                } catch (const UpgradeLimitException&) {
                }
            }
            for (const char* hat : {"HAT_RED", "HAT_BLUE"}) {
                if (Economy::GetItemBalance(hat) == 0) {
                    Economy::BuyItem(hat);
                }
            }
            Economy::EquipVirtualGood(i % 2 == 0 ? "HAT_RED" : "HAT_BLUE");
            Economy::Update();  // drains the events, as the frame loop would
        }
    } catch (...) {
        _exit(2);
    }
}

TEST(EconomyCrash, AKilledPurchaseLoopLeavesBalancesConsistent) {
    const EconomyFolder folder;
    const std::filesystem::path store = folder.path / "economy.sqlite";
    Economy::Initialize(TestCatalogue(), store);
    Economy::GiveItem("COIN", kCoins);
    Economy::GiveItem("GEM", kGems);
    Economy::Shutdown();

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(pipeEnds[0]);
            BuyUntilKilled(store, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        char byte = 0;
        const bool ready = read(pipeEnds[0], &byte, 1) == 1;
        close(pipeEnds[0]);
        if (ready) {
            // Later rounds let the loop run longer, each with a random offset inside its slot.
            const auto delay =
                std::chrono::microseconds(round * 1500 + std::uniform_int_distribution<int>(0, 1500)(random));
            std::this_thread::sleep_for(delay);
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(ready) << "the child did not open the economy";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself, status " << status;

        Economy::Initialize(TestCatalogue(), store);
        EXPECT_EQ(Economy::GetItemBalance("COIN") + CoinsSpent(), kCoins);
        EXPECT_EQ(Economy::GetItemBalance("GEM") + GemsSpent(), kGems);
        EXPECT_LE(Economy::GetGoodUpgradeLevel("SHIELD"), 3);
        const bool red = Economy::IsVirtualGoodEquipped("HAT_RED");
        const bool blue = Economy::IsVirtualGoodEquipped("HAT_BLUE");
        EXPECT_FALSE(red && blue) << "one hat at a time";
        EXPECT_TRUE(!red || Economy::GetItemBalance("HAT_RED") == 1);
        EXPECT_TRUE(!blue || Economy::GetItemBalance("HAT_BLUE") == 1);
        Economy::Shutdown();
        if (::testing::Test::HasFailure()) {
            break;
        }
    }

    Economy::Initialize(TestCatalogue(), store);
    EXPECT_GT(Economy::GetItemBalance("POTION"), 0) << "the children bought nothing: the test proved nothing";
    Economy::Shutdown();
}

}  // namespace
}  // namespace platform::testing
