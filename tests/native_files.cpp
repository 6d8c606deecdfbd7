// The native file helpers: files told apart by what they are, and writes
// that replace a file whole, through a symbolic link, keeping its permissions.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "NativeFiles.h"
#include "cli_run.h"
#include "formats_helpers.h"

namespace pel {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

mode_t Mode(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(NativeFiles, AFileIsKnownByWhatItIsNotByItsName) {
  test::TTempDir dir;
  const std::string a = dir.Write("a", "x"), b = dir.Write("b", "x");
  fs::create_hard_link(a, dir.Path("hard"));
  fs::create_symlink(a, dir.Path("soft"));
  fs::create_directories(dir.Path("sub"));
  TFileId ida, idb, idhard, idsoft, idup;
  ASSERT_TRUE(FileIdOf(a, ida) && FileIdOf(b, idb) && FileIdOf(dir.Path("hard"), idhard) &&
              FileIdOf(dir.Path("soft"), idsoft) && FileIdOf(dir.Path("sub/../a"), idup));
  EXPECT_NE(ida, idb);
  EXPECT_EQ(ida, idhard);
  EXPECT_EQ(ida, idsoft);
  EXPECT_EQ(ida, idup);
  TFileId none;
  EXPECT_FALSE(FileIdOf(dir.Path("missing"), none));
}

TEST(NativeFiles, AWriteReplacesTheFileWholeThroughItsLinkWithItsPermissions) {
  test::TTempDir dir;
  const std::string target = dir.Write("target", "old");
  ::chmod(target.c_str(), 0640);
  fs::create_symlink("target", dir.Path("link"));
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(dir.Path("link"), "new bytes", error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir.Path("link")));
  EXPECT_EQ(ReadAll(target), "new bytes");
  EXPECT_EQ(Mode(target), 0640u);

  // A new file gets what the umask leaves; a link to nothing yet names it.
  const mode_t mask = ::umask(022);
  fs::create_symlink("fresh", dir.Path("dangling"));
  ASSERT_TRUE(WriteFileAtomically(dir.Path("dangling"), "fresh", error)) << error;
  ::umask(mask);
  EXPECT_EQ(ReadAll(dir.Path("fresh")), "fresh");
  EXPECT_EQ(Mode(dir.Path("fresh")), 0644u);

  // Nothing else is left in the folder.
  size_t names = 0;
  for (const auto& e : fs::directory_iterator(dir.Path(""))) names += e.path().filename().string()[0] == '.';
  EXPECT_EQ(names, 0u);
}

TEST(NativeFiles, AFailedWriteNamesTheFileAndItsReason) {
  test::TTempDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir.Path("no/such/folder.sgf"), "x", error));
  EXPECT_EQ(error, dir.Path("no/such/folder.sgf") + ": its folder does not exist");
  fs::create_directories(dir.Path("folder"));
  EXPECT_FALSE(WriteFileAtomically(dir.Path("folder"), "x", error));
  EXPECT_EQ(error, dir.Path("folder") + ": it is a folder");
  // Several files: one that cannot be written stops all before any is replaced.
  const std::string kept = dir.Write("kept", "old");
  const TFileWrite both[] = {{kept, "new"}, {dir.Path("folder"), "x"}};
  EXPECT_FALSE(WriteFilesAtomically(both, error));
  EXPECT_EQ(ReadAll(kept), "old");
}

}  // namespace
}  // namespace pel
