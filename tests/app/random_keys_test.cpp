// Random keys through every screen of the program, from fixed seeds: no
// crash, no hang (a watchdog fails a run that stops reading the keyboard),
// and afterwards DEFAULTS.HX and TOWNS.DAT load back without damage.
// HILALIX_RANDOM_KEYS sets the keys a seed (the CI's sanitizer build and the
// long run raise it).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "app/dispatch.hpp"
#include "atlas/atlas_file.hpp"
#include "platform/headless/headless_backend.hpp"
#include "program/session.hpp"
#include "shell/settings_storage.hpp"
#include "shell/ui/main_menu.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

// Keys a user might press anywhere, weighted towards what moves through the
// menus; extended keys are the arrows, pages, Home, End, Ins, Del and F1.
class RandomKeyboard : public Keyboard {
public:
    RandomKeyboard(unsigned seed, long budget) : rng_(seed), budget_(budget) {}

    std::uint8_t ReadKey() override {
        ++activity;
        if (pendingScan_) {
            const std::uint8_t s = pendingScan_;
            pendingScan_ = 0;
            return s;
        }
        if (keys >= budget_) throw ScriptExhausted();
        ++keys;
        static constexpr std::string_view kPlain = "0123456789012345678\r\r\r\r\r\r   \x1b\x1b"
                                                   "abcdeghilmnpqrstvwyzCGLMNPXYZ+-=_*.,/";
        static constexpr std::uint8_t kScans[] = {72, 80, 75, 77, 73, 81, 71, 79, 82, 83, 59};
        std::uniform_int_distribution<int> pick(0, 99);
        if (pick(rng_) < 15) {
            pendingScan_ = kScans[static_cast<std::size_t>(pick(rng_)) % std::size(kScans)];
            return 0;
        }
        // X leaves the program: rarely, so a run goes deep into the screens.
        if (pick(rng_) == 0) return 'X';
        return static_cast<std::uint8_t>(kPlain[static_cast<std::size_t>(pick(rng_)) % kPlain.size()]);
    }

    // Long searches poll here; a key now and then stops them, as a user would.
    bool KeyPressed() override {
        ++activity;
        if (pendingScan_) return true;
        std::uniform_int_distribution<int> pick(0, 199);
        return keys < budget_ && pick(rng_) == 0;
    }

    std::atomic<long> activity{0};
    long keys = 0;

private:
    std::mt19937 rng_;
    long budget_;
    std::uint8_t pendingScan_ = 0;
};

// Fails the process when the keyboard sees no activity for too long.
class Watchdog {
public:
    Watchdog(const std::atomic<long>& activity, unsigned seed) : thread_([this, &activity, seed] {
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex_);
        while (!done_) {
            cv_.wait_for(lock, std::chrono::milliseconds(200));
            const long now = activity.load();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                std::fprintf(stderr, "no keyboard activity for 60 s (seed %u): the program hangs\n", seed);
                std::abort();
            }
        }
    }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

long KeysPerSeed() {
    const char* v = std::getenv("HILALIX_RANDOM_KEYS");
    return v ? std::max(1L, std::atol(v)) : 1500L;
}

TEST(RandomKeys, EveryScreenSurvivesAndTheFilesStayReadable) {
    const long budget = KeysPerSeed();
    long total = 0;
    std::map<int, long> screensEntered;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        test::ScratchDirectory dir;
        test::HeadlessProgram h;
        RandomKeyboard keys(seed, budget);
        h.p.dev.keys = &keys;
        h.p.run.threads = 2;
        {
            Watchdog watchdog(keys.activity, seed);
            while (keys.keys < budget) {
                try {
                    RunMainLoop(h.p, [&](Program& p, int choice) {  // X at the menu ends one run; start again
                        ++screensEntered[choice];
                        RunMenuChoice(p, choice);
                    });
                } catch (const ScriptExhausted&) {
                    break;
                }
            }
        }
        total += keys.keys;

        // What the screens saved loads back whole.
        Program fresh;
        fresh.run.dataDirectory = test::SourceDataDirectory().string();
        InitialiseProgram(fresh, DateTime{2024, 3, 10, 12, 0, 0});
        EXPECT_NE(LoadSettingsFile(fresh).status, SettingsLoadStatus::Damaged);
        const AtlasFileLoad atlas = LoadAtlasFile(fresh);
        EXPECT_NE(atlas.status, AtlasLoadStatus::Damaged) << atlas.note;
    }
    RecordProperty("keys", std::to_string(total));
    std::printf("random keys: %ld; screens entered:", total);
    for (const auto& [choice, count] : screensEntered) std::printf(" %d:%ld", choice, count);
    std::printf("\n");
    for (int choice = 1; choice <= 10; ++choice) EXPECT_GT(screensEntered[choice], 0) << "menu choice " << choice;
}

}  // namespace
}  // namespace hilalix
