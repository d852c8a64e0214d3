#include "nimbus/io/FileUtils.h"
#include "nimbus/io/UserDefault.h"
#include "store/PrivateUserDefault.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace aerilo {
namespace {

using Store = PrivateUserDefault;

constexpr int KEYS = 6;

// One write the child has finished: the setter returned, so it must survive.
struct Acknowledgement {
    std::int32_t key;
    std::int32_t value;
};

std::string keyOf(int key) {
    return Store::getKeyName("Crash_%d", key);
}

// The child: writes every key in turn with ever larger values, telling the
// parent after each setter returns, until it is killed.
[[noreturn]] void writeUntilKilled(const std::string& folder, int round, int ackFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    nimbus::FileUtils::getInstance().setWritablePath(folder);
    for (std::int32_t i = 0;; ++i) {
        const Acknowledgement ack{i % KEYS, round * 1'000'000 + i};
        Store::setValue(keyOf(ack.key), static_cast<int>(ack.value));
        if (::write(ackFd, &ack, sizeof ack) != sizeof ack) {
            ::_exit(1);
        }
    }
}

int killsWanted() {
    const char* wanted = std::getenv("AERILO_STORE_KILLS");
    return wanted ? std::max(1, std::atoi(wanted)) : 50;
}

// A process writing the store is killed with SIGKILL at random moments: in a
// flush, between flushes, while the file is renamed. Each time the store must
// open without a word and hold, for every key, the last value whose setter
// returned, or a newer one.
TEST(StoreCrashTest, AStoreKilledMidWriteOpensWithEveryAcknowledgedValue) {
    nimbus::test::TempDirectory folder{"aerilo-store-crash"};
    const std::string storePath = folder.withSlash() + "UserDefault.xml";
    std::array<std::int64_t, KEYS> acknowledged;
    acknowledged.fill(-1);
    std::mt19937 random(15);
    const int kills = killsWanted();
    for (int round = 1; round <= kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        nimbus::UserDefault::destroyInstance();
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            writeUntilKilled(folder.withSlash(), round, acks[1]);
        }
        ::close(acks[1]);

        const auto read = [&](Acknowledgement& ack) {
            std::size_t got = 0;
            while (got < sizeof ack) {
                const ssize_t n =
                    ::read(acks[0], reinterpret_cast<char*>(&ack) + got, sizeof ack - got);
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                if (n <= 0) {
                    return false;
                }
                got += static_cast<std::size_t>(n);
            }
            acknowledged[static_cast<std::size_t>(ack.key)] = ack.value;
            return true;
        };
        // A random number of finished writes, then a random few turns of the
        // scheduler, so the kill lands anywhere in the next one.
        Acknowledgement ack{};
        const int writes = std::uniform_int_distribution<int>(1, 3 * KEYS)(random);
        for (int i = 0; i < writes; ++i) {
            ASSERT_TRUE(read(ack)) << "the writer stopped by itself";
        }
        for (int spins = std::uniform_int_distribution<int>(0, 300)(random); spins > 0; --spins) {
            ::sched_yield();
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        // What it acknowledged before it died counts too.
        while (read(ack)) {
        }
        ::close(acks[0]);

        nimbus::test::LogCapture log;
        const nimbus::UserDefault store(storePath);
        EXPECT_TRUE(log.lines().empty()) << log.joined();
        EXPECT_FALSE(std::filesystem::exists(storePath + ".damaged"));
        for (int key = 0; key < KEYS; ++key) {
            const int stored = store.getIntegerForKey(keyOf(key), -1);
            EXPECT_GE(stored, acknowledged[static_cast<std::size_t>(key)]) << keyOf(key);
            EXPECT_LT(stored, (round + 1) * 1'000'000) << keyOf(key);
        }
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

} // namespace
} // namespace aerilo
