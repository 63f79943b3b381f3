// A purchase writes the price and the goods to different save files. Killed at any
// moment, the game must never leave the player charged without the goods: each
// purchase is run in a child process that is killed after a random short delay, many
// times over, and the files are checked after every kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "app/Driver.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

namespace fs = std::filesystem;
using Clockwork = std::chrono::steady_clock;

// What the save files say about one purchase.
struct Holdings {
    int gold = 0, gem = 0, owned = 0, encyclopedia = 0, fragments = 0;
};

Holdings readHoldings(const fs::path& folder) {
    HeadlessPlatform::Options options;
    options.folder = folder;
    HeadlessPlatform platform(options);
    Holdings h;
    const PlayerData player = SaveSystem::LoadPlayer();
    h.gold = player.gold;
    h.gem = player.gem;
    h.owned = static_cast<int>(SaveSystem::LoadGuardianPlayer().guardiansOwn.size());
    for (const GuardianRecord& r : SaveSystem::LoadGuardianRecord().guardianRecord) h.encyclopedia += r.total;
    for (const FragmentOwn& f : SaveSystem::LoadFragment().fragmentOwn) h.fragments += f.count;
    return h;
}

struct Purchase {
    std::function<void()> store;         // the save files before it (on a bound platform)
    std::function<void(Driver&)> reach;  // the screen and selection, up to the paying tap
    std::function<void(Driver&)> pay;    // the tap that buys
    // Charged: what was paid left the files; delivered: the goods are in them.
    std::function<bool(const Holdings& before, const Holdings& after)> charged;
};

void setPurse(int gold, int gem) {
    PlayerData p = SaveSystem::LoadPlayer();
    p.gold = gold;
    p.gem = gem;
    SaveSystem::SavePlayer(p);
}

bool delivered(const Holdings& before, const Holdings& after) {
    return after.owned == before.owned + 1 && after.encyclopedia == before.encyclopedia + 1;
}

class KilledPurchases : public ::testing::Test {
protected:
    fs::path root = makeTemporaryFolder("numeria-killed");
    ~KilledPurchases() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Plays the purchase in a child on a copy of `start`, kills it `delay` after it
    // reached the paying tap (none: it runs to its end). Returns how long the tap took
    // when it was not killed.
    Clockwork::duration play(const Purchase& p, const fs::path& start, const fs::path& folder,
                             std::optional<Clockwork::duration> delay) {
        fs::remove_all(folder);
        fs::copy(start, folder);
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            {
                Driver::Options options;
                options.platform.folder = folder;
                Driver d(options);
                p.reach(d);
                (void)!write(pipeEnds[1], "r", 1);
                p.pay(d);
                d.platform().settings().flush();
            }
            (void)!write(pipeEnds[1], "d", 1);
            _exit(0);
        }
        close(pipeEnds[1]);
        char signal = 0;
        EXPECT_EQ(read(pipeEnds[0], &signal, 1), 1) << "the child never reached the purchase";
        const auto reached = Clockwork::now();
        Clockwork::duration took{};
        if (delay) {
            std::this_thread::sleep_for(*delay);
            kill(child, SIGKILL);
        } else if (read(pipeEnds[0], &signal, 1) == 1) {
            took = Clockwork::now() - reached;
        }
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
        return took;
    }

    void check(const Purchase& p, int runs) {
        const fs::path start = root / "start";
        {
            HeadlessPlatform::Options options;
            options.folder = start;
            HeadlessPlatform platform(options);
            platform.keepFolder();
            p.store();
            // Both free draws used up: the draw buttons make paid draws.
            const std::string later = Clock::toText(Clock::addDays(Clock::now(), 3));
            Settings::setString("nextN", later);
            Settings::setString("nextR", later);
        }
        const Holdings before = readHoldings(start);
        const fs::path folder = root / "run";

        // One run to its end: the purchase goes through and is how long a kill aims at.
        const Clockwork::duration took = play(p, start, folder, std::nullopt);
        const Holdings whole = readHoldings(folder);
        ASSERT_TRUE(p.charged(before, whole) && delivered(before, whole)) << "the purchase itself failed";

        std::mt19937 random(20261229);
        std::uniform_int_distribution<long long> at(0, std::chrono::duration_cast<std::chrono::microseconds>(took).count() * 3 / 2);
        int cutShort = 0;
        for (int run = 0; run < runs; ++run) {
            const auto delay = std::chrono::microseconds(at(random));
            play(p, start, folder, delay);
            const Holdings after = readHoldings(folder);
            if (p.charged(before, after)) {
                ASSERT_TRUE(delivered(before, after))
                    << "killed " << delay.count() << " us into the purchase: charged, owned " << before.owned
                    << " -> " << after.owned << ", encyclopedia " << before.encyclopedia << " -> "
                    << after.encyclopedia;
            } else {
                ++cutShort;
            }
        }
        EXPECT_GT(cutShort, 0) << "no kill landed before the charge: the test did not test";
    }
};

TEST_F(KilledPurchases, ASummonDrawNeverChargesWithoutTheGuardian) {
    Purchase p;
    p.store = [] { setPurse(10000, 0); };
    p.reach = [](Driver& d) {
        ASSERT_TRUE(d.load("SummonScene"));
        d.runFor(1.6);
    };
    p.pay = [](Driver& d) { ASSERT_TRUE(d.tap("buttonNormalSummon")); };
    p.charged = [](const Holdings& b, const Holdings& a) { return a.gold < b.gold; };
    check(p, 40);
}

TEST_F(KilledPurchases, ACardStoreBuyNeverChargesWithoutTheGuardian) {
    Purchase p;
    p.store = [] { setPurse(0, 2500); };
    p.reach = [](Driver& d) {
        ASSERT_TRUE(d.load("ShopScene"));
        d.runFor(1.1);
        ASSERT_TRUE(d.tap("ButtonCardStore"));
        ASSERT_TRUE(d.tap("ShopSlot2"));
    };
    p.pay = [](Driver& d) { ASSERT_TRUE(d.tap("ButtonYesBuy")); };
    p.charged = [](const Holdings& b, const Holdings& a) { return a.gem < b.gem; };
    check(p, 40);
}

TEST_F(KilledPurchases, AFragmentMergeNeverSpendsTheFragmentsWithoutTheGuardian) {
    Purchase p;
    p.store = [] {
        int grade = 0;
        for (const Guardian& g : SaveSystem::getListGuardianData())
            if (g.grade == "D") grade = g.id;
        SaveSystem::SaveFragment({FragmentOwn(0, grade, 8, 0)});
    };
    p.reach = [](Driver& d) {
        ASSERT_TRUE(d.load("SummonScene"));
        d.runFor(1.6);
        ASSERT_TRUE(d.tap("buttonFragments"));
        ASSERT_TRUE(d.tap("fragmentSlot1"));
    };
    p.pay = [](Driver& d) { ASSERT_TRUE(d.tap("ShowButtonSummonFragment")); };
    p.charged = [](const Holdings& b, const Holdings& a) { return a.fragments < b.fragments; };
    check(p, 40);
}

}  // namespace
}  // namespace numeria
