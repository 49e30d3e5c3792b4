// What is remembered of printers that do not answer.
#include "status/mute_memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace status {
namespace {

namespace fs = std::filesystem;

class MuteMemoryTest : public testing::Test {
protected:
    MuteMemoryTest() {
        std::string name = (fs::temp_directory_path() / "mute-XXXXXX").string();
        folder_ = mkdtemp(name.data());
    }
    ~MuteMemoryTest() override { fs::remove_all(folder_); }

    MuteMemory memory(const std::string& queue = "labels",
                      const std::string& device = "socket://printer") const {
        return {folder_, queue, device};
    }
    fs::path file() const { return fs::path(folder_) / memory().name(); }

    void setAge(std::time_t seconds) const {
        const timespec then{std::time(nullptr) - seconds, 0};
        const timespec times[2]{then, then};
        ASSERT_EQ(utimensat(AT_FDCWD, file().c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }

    std::string folder_;
};

constexpr std::time_t aDay = 86400;

TEST_F(MuteMemoryTest, KnowsNothingAtFirst) {
    EXPECT_FALSE(memory().isMute());
}

TEST_F(MuteMemoryTest, LastsForADay) {
    memory().remember();
    EXPECT_TRUE(memory().isMute());
    setAge(aDay - 60);
    EXPECT_TRUE(memory().isMute());
    setAge(aDay + 1);
    EXPECT_FALSE(memory().isMute());
}

TEST_F(MuteMemoryTest, StartsANewDayWhenItIsTold) {
    memory().remember();
    setAge(aDay + 1);
    memory().remember();
    EXPECT_TRUE(memory().isMute());
}

TEST_F(MuteMemoryTest, OfTheFutureIsNone) {
    memory().remember();
    setAge(-3600);
    EXPECT_FALSE(memory().isMute());
}

TEST_F(MuteMemoryTest, IsClearedByAnAnswer) {
    memory().remember();
    memory().forget();
    EXPECT_FALSE(memory().isMute());
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(MuteMemoryTest, IsOneForEachQueueAndDevice) {
    memory().remember();
    EXPECT_FALSE(memory("others").isMute());
    EXPECT_FALSE(memory("labels", "usb://printer").isMute());
    EXPECT_TRUE(memory("labels").isMute());
}

TEST_F(MuteMemoryTest, NamesNeitherQueueNorDevice) {
    const MuteMemory other = memory("../../labels", "socket://user:secret@printer");
    EXPECT_EQ(other.name().find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"),
              std::string::npos);
    EXPECT_EQ(other.name().size(), std::string("tsplstatus-mute-0123456789abcdef").size());
}

TEST_F(MuteMemoryTest, IsAnEmptyFileOfThisUserAlone) {
    const mode_t mask = umask(0);
    memory().remember();
    umask(mask);
    struct stat details = {};
    ASSERT_EQ(lstat(file().c_str(), &details), 0);
    EXPECT_EQ(details.st_mode & 07777U, 0600U);
    EXPECT_EQ(details.st_size, 0);
}

TEST_F(MuteMemoryTest, WritesNothingThroughAPlantedLink) {
    const fs::path target = fs::path(folder_) / "target";
    fs::create_symlink(target, file());
    memory().remember();
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_FALSE(memory().isMute());
}

TEST_F(MuteMemoryTest, BelievesNoPlantedLinkAndRemovesNothingOfOthers) {
    const fs::path target = fs::path(folder_) / "target";
    std::ofstream(target) << "kept";
    fs::create_symlink(target, file());
    EXPECT_FALSE(memory().isMute());
    memory().forget();
    EXPECT_TRUE(fs::is_symlink(file()));
    fs::remove(file());
    fs::create_hard_link(target, file());
    EXPECT_FALSE(memory().isMute());
    memory().forget();
    EXPECT_TRUE(fs::exists(file()));
}

TEST_F(MuteMemoryTest, BelievesNoFileThatOthersCanWriteTo) {
    memory().remember();
    chmod(file().c_str(), 0666);
    EXPECT_FALSE(memory().isMute());
}

TEST_F(MuteMemoryTest, TakesNoFolderForAFile) {
    fs::create_directory(file());
    memory().remember();
    EXPECT_FALSE(memory().isMute());
    memory().forget();
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(MuteMemoryTest, UsesNoFolderThatEverybodyCanWriteTo) {
    chmod(folder_.c_str(), 01777);
    memory().remember();
    EXPECT_TRUE(fs::is_empty(folder_));
    EXPECT_FALSE(memory().isMute());
}

// Root may write everywhere: what cannot be written to here is no folder, or none at all.
TEST(MuteMemory, OfAFolderThatCannotBeWrittenToIsEmpty) {
    for (const char* folder : {"", "/nowhere/at/all", "/dev/null", "/proc/self"}) {
        const MuteMemory memory(folder, "labels", "socket://printer");
        memory.remember();
        EXPECT_FALSE(memory.isMute()) << folder;
        memory.forget();
    }
}

}  // namespace
}  // namespace status
