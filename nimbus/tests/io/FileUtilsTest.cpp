#include "nimbus/io/FileUtils.h"

#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace nimbus {
namespace {

namespace fs = std::filesystem;

// A resources tree with the same name in two search folders, a sub-folder, a
// file outside the root and symlinks leading out of and within the root, one
// of them a folder.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        make(root / "images/shared.txt", "from images");
        make(root / "data/shared.txt", "from data");
        make(root / "data/only_data.txt", "data only");
        make(root / "loading/main_gameimage_loading.plist", "loading sheet");
        make(root / "stage/stage1_0.tmx", "map");
        make(outside / "secret.txt", "secret");
        fs::create_symlink(outside / "secret.txt", root / "images/link_out.txt");
        fs::create_symlink(root / "data/only_data.txt", root / "images/link_in.txt");
        fs::create_directory_symlink(outside, root / "linked_out");
        files.setResourceRoot(root.string());
        files.setSearchPaths({"images", "data"});
        files.setWritablePath(writable.string());
    }

    static void make(const fs::path& path, const std::string& content) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        return files.getStringFromFile(name).value_or("<nothing>");
    }

    test::TempDirectory temp;
    const fs::path root = temp.path() / "resources";
    const fs::path outside = temp.path() / "outside";
    const fs::path writable = temp.path() / "writable";
    FileUtils& files = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    EXPECT_EQ(read("shared.txt"), "from images");
    EXPECT_EQ(read("only_data.txt"), "data only");
    EXPECT_EQ(files.fullPathForFilename("shared.txt"), (root / "images/shared.txt").string());

    files.setSearchPaths({"data", "images"});
    EXPECT_EQ(read("shared.txt"), "from data");
}

TEST_F(FileUtilsTest, SettingSearchPathsReplacesTheList) {
    files.setSearchPaths({"images"});
    EXPECT_FALSE(files.isFileExist("only_data.txt"));

    files.addSearchPath("data/");
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"images", "data"}));
    EXPECT_TRUE(files.isFileExist("only_data.txt"));

    test::LogCapture log;
    files.setSearchPaths({"../outside", (root / "stage").string(), outside.string()});
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"stage"}));
    EXPECT_TRUE(log.hasError("search path '../outside' dropped"));
    EXPECT_TRUE(log.hasError("outside the resources root"));
    EXPECT_TRUE(files.isFileExist("stage1_0.tmx"));
    EXPECT_FALSE(files.isFileExist("shared.txt"));
}

TEST_F(FileUtilsTest, NamesWithASubFolderResolveAlongTheSearchPaths) {
    files.setSearchPaths({"images", ""});
    EXPECT_EQ(files.fullPathForFilename("loading/main_gameimage_loading.plist"),
              (root / "loading/main_gameimage_loading.plist").string());
    EXPECT_EQ(read("data/shared.txt"), "from data");
    EXPECT_EQ(read("data/./../images/shared.txt"), "from images");
    // A link that stays inside the root is an ordinary file.
    EXPECT_EQ(read("link_in.txt"), "data only");
}

TEST_F(FileUtilsTest, NamesThatEscapeAreRefusedWithAnError) {
    files.setSearchPaths({"images", "data", ""});
    struct Case {
        std::string name;
        const char* error;
    };
    const Case cases[] = {
        {"../x", "climbs out of the search folders"},
        {"a/../../x", "climbs out of the search folders"},
        {"../outside/secret.txt", "climbs out of the search folders"},
        {(outside / "secret.txt").string(), "outside the resources root"},
        {root.string() + "/../outside/secret.txt", "outside the resources root"},
        {"link_out.txt", "a symbolic link leads to"},
        {(root / "images/link_out.txt").string(), "a symbolic link leads to"},
        {"linked_out/secret.txt", "a symbolic link leads to"},
        {(root / "linked_out/secret.txt").string(), "a symbolic link leads to"},
        {std::string("shared.txt\0/../../x", 19), "NUL byte"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        EXPECT_EQ(files.fullPathForFilename(c.name), "") << c.name;
        EXPECT_FALSE(files.isFileExist(c.name)) << c.name;
        EXPECT_FALSE(files.getStringFromFile(c.name).has_value()) << c.name;
        EXPECT_FALSE(files.removeFile(c.name)) << c.name;
        EXPECT_TRUE(log.hasError(c.error)) << c.name << "\n" << log.joined();
        EXPECT_TRUE(log.hasError(c.name.c_str())) << c.name << "\n" << log.joined();
    }
    EXPECT_TRUE(fs::exists(outside / "secret.txt"));

    // A search folder that is a link out is no way out either.
    files.setSearchPaths({"linked_out"});
    test::LogCapture log;
    EXPECT_FALSE(files.isFileExist("secret.txt"));
    EXPECT_TRUE(log.hasError("a symbolic link leads to"));
}

TEST_F(FileUtilsTest, NamesRelativeToAFileStayInside) {
    const std::string map = (root / "stage/stage1_0.tmx").string();
    EXPECT_EQ(files.fullPathFromRelativeFile("../images/shared.txt", map),
              (root / "images/shared.txt").string());
    // Not there yet is fine: the loader reports a missing image itself.
    EXPECT_EQ(files.fullPathFromRelativeFile("tiles/ground.tsx", map),
              (root / "stage/tiles/ground.tsx").string());
    files.addSearchPath("stage");
    EXPECT_EQ(files.fullPathFromRelativeFile("ground.tsx", "stage1_0.tmx"),
              (root / "stage/ground.tsx").string());

    test::LogCapture log;
    EXPECT_EQ(files.fullPathFromRelativeFile("../../outside/secret.txt", map), "");
    EXPECT_TRUE(log.hasError("refused '../../outside/secret.txt'"));
    EXPECT_EQ(files.fullPathFromRelativeFile("../images/link_out.txt", map), "");
    EXPECT_TRUE(log.hasError("a symbolic link leads to"));
}

TEST_F(FileUtilsTest, WritablePathEndsWithOneSeparator) {
    for (const std::string& given :
         {writable.string(), writable.string() + "/", writable.string() + "/./"}) {
        files.setWritablePath(given);
        EXPECT_EQ(files.getWritablePath(), writable.string() + "/") << given;
    }
    const fs::path fresh = temp.path() / "new/saves";
    files.setWritablePath(fresh.string());
    EXPECT_TRUE(fs::is_directory(fresh));
}

TEST_F(FileUtilsTest, FilesInTheWritableDirectoryAreWrittenReadAndRemoved) {
    const std::string screenshot = files.getWritablePath() + "title_screenshot.png";
    const std::string bytes("\x89PNG\0\r\n", 7);
    ASSERT_TRUE(files.writeStringToFile(bytes, screenshot));
    EXPECT_TRUE(files.isFileExist(screenshot));
    EXPECT_EQ(files.getDataFromFile(screenshot),
              std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_FALSE(fs::exists(screenshot + ".tmp"));

    EXPECT_TRUE(files.removeFile(screenshot));
    EXPECT_FALSE(files.isFileExist(screenshot));
    {
        test::LogCapture log;
        EXPECT_FALSE(files.removeFile(screenshot));
        EXPECT_TRUE(log.lines().empty()) << log.joined();
    }

    test::LogCapture log;
    EXPECT_FALSE(files.writeStringToFile("x", (outside / "planted.txt").string()));
    EXPECT_FALSE(files.writeStringToFile("x", "relative.txt"));
    EXPECT_FALSE(fs::exists(outside / "planted.txt"));
    EXPECT_TRUE(log.hasError("outside the resources root and the writable directory"));
    EXPECT_TRUE(log.hasError("a full path is needed"));
}

TEST_F(FileUtilsTest, MissingFilesAreReportedOnlyWhenRead) {
    test::LogCapture log;
    EXPECT_FALSE(files.isFileExist("missing.png"));
    EXPECT_FALSE(files.isFileExist("images"));
    EXPECT_EQ(files.fullPathForFilename("missing.png"), "");
    EXPECT_TRUE(log.lines().empty()) << log.joined();

    EXPECT_FALSE(files.getDataFromFile("missing.png").has_value());
    EXPECT_TRUE(log.hasError("cannot find 'missing.png'"));
    files.setSearchPaths({""});
    EXPECT_FALSE(files.getStringFromFile("images").has_value());
    EXPECT_TRUE(log.hasError("not a regular file"));
}

// The resources do not change while the game runs, so what was looked up is
// remembered; purging shows files added or relinked from outside since.
TEST_F(FileUtilsTest, ResourceLookUpsAreRememberedUntilPurged) {
    EXPECT_FALSE(files.isFileExist("late.txt"));
    EXPECT_EQ(read("link_in.txt"), "data only");
    make(root / "data/late.txt", "late");
    fs::remove(root / "images/link_in.txt");
    fs::create_symlink(outside / "secret.txt", root / "images/link_in.txt");
    EXPECT_FALSE(files.isFileExist("late.txt"));

    files.purgeCachedEntries();
    EXPECT_EQ(read("late.txt"), "late");
    test::LogCapture log;
    EXPECT_EQ(read("link_in.txt"), "<nothing>");
    EXPECT_TRUE(log.hasError("a symbolic link leads to"));
}

// Saves and screenshots come and go while the game runs, written by the
// service or not: every look-up in the writable directory sees them as they
// are, wherever that directory is, the resources root included.
TEST_F(FileUtilsTest, TheWritableDirectoryIsAlwaysLookedAtAfresh) {
    struct Case {
        fs::path writable;
        std::vector<std::string> searchPaths;
        std::string name;
    };
    const Case cases[] = {
        {writable, {"images"}, (writable / "shot.png").string()},
        {root / "saves", {"images", "saves"}, "shot.png"},
        {root / "saves", {""}, "saves/shot.png"},
        {root / "saves", {"images"}, (root / "saves/shot.png").string()},
        {root, {"images", ""}, "shot.png"},
    };
    for (const Case& c : cases) {
        files.setWritablePath(c.writable.string());
        files.setSearchPaths(c.searchPaths);
        const fs::path shot = c.writable / "shot.png";
        EXPECT_FALSE(files.isFileExist(c.name)) << c.name;
        make(shot, "picture");
        EXPECT_TRUE(files.isFileExist(c.name)) << c.name;
        EXPECT_EQ(read(c.name), "picture") << c.name;
        fs::remove(shot);
        EXPECT_FALSE(files.isFileExist(c.name)) << c.name;
        fs::create_directory(shot);
        EXPECT_FALSE(files.isFileExist(c.name)) << c.name;
        fs::remove(shot);
    }
}

TEST_F(FileUtilsTest, WritesAndRemovalsThroughTheServiceAreSeenAtOnce) {
    files.setSearchPaths({"images", "data"});
    EXPECT_FALSE(files.isFileExist("made.txt"));
    EXPECT_EQ(files.fullPathFromRelativeFile("made.txt", "shared.txt"),
              (root / "images/made.txt").string());
    ASSERT_TRUE(files.writeStringToFile("made", (root / "data/made.txt").string()));
    EXPECT_EQ(read("made.txt"), "made");
    ASSERT_TRUE(files.writeStringToFile("made first", (root / "images/made.txt").string()));
    EXPECT_EQ(read("made.txt"), "made first");

    EXPECT_TRUE(files.removeFile("made.txt"));
    EXPECT_EQ(read("made.txt"), "made");
    EXPECT_TRUE(files.removeFile((root / "data/made.txt").string()));
    EXPECT_FALSE(files.isFileExist("made.txt"));
}

} // namespace
} // namespace nimbus
