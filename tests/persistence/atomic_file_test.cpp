#include "persistence/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writePlainly(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

bool exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

bool isSymlink(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

TEST(AtomicFile, CreatesOrReplacesTheWholeFileAndLeavesNoTemporary) {
  ScratchDir dir;
  const std::string path = dir.path() + "/A.kgs";
  const std::string longer(100000, 'x');
  for (const std::string& content :
       {std::string("2\nQARVO\n1"), longer, std::string("1\nQARVO\n0"), std::string()}) {
    EXPECT_TRUE(writeFileAtomically(path, content));
    EXPECT_EQ(readFile(path), content);
    EXPECT_FALSE(exists(path + ".tmp"));
  }
}

TEST(AtomicFile, ALeftoverTemporaryIsReplacedNotReused) {
  ScratchDir dir;
  const std::string path = dir.path() + "/1.kgl";
  writePlainly(path, "old");
  // A writer killed half-way left this behind; it must neither change the file nor end up in it.
  writePlainly(path + ".tmp", "half a level that is much longer than the new content");
  EXPECT_EQ(readFile(path), "old");
  EXPECT_TRUE(writeFileAtomically(path, "new"));
  EXPECT_EQ(readFile(path), "new");
  EXPECT_FALSE(exists(path + ".tmp"));
}

TEST(AtomicFile, ALinkIsReplacedByTheFileAndItsTargetKeptIntact) {
  // The per-user game folder links the installed levels; saving one there makes it the
  // player's own copy and must never write into the shared data.
  ScratchDir dir;
  const std::string shipped = dir.path() + "/shipped.kgl";
  const std::string path = dir.path() + "/1.kgl";
  writePlainly(shipped, "shipped");
  ASSERT_EQ(symlink(shipped.c_str(), path.c_str()), 0);
  // A link under the temporary name, too, is not followed.
  ASSERT_EQ(symlink(shipped.c_str(), (path + ".tmp").c_str()), 0);
  EXPECT_TRUE(writeFileAtomically(path, "edited"));
  EXPECT_FALSE(isSymlink(path));
  EXPECT_EQ(readFile(path), "edited");
  EXPECT_EQ(readFile(shipped), "shipped");
  EXPECT_FALSE(exists(path + ".tmp"));
}

TEST(AtomicFile, FailuresKeepTheOldContentAndLeaveNothingBehind) {
  ScratchDir dir;
  const std::string path = dir.path() + "/B.kgs";
  // No folder: nothing is created.
  EXPECT_FALSE(writeFileAtomically(dir.path() + "/SavDat/B.kgs", "x"));
  EXPECT_FALSE(exists(dir.path() + "/SavDat"));
  // A folder in the way of the file: the rename fails, the temporary goes.
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  EXPECT_FALSE(writeFileAtomically(path, "x"));
  EXPECT_FALSE(exists(path + ".tmp"));
  ASSERT_EQ(rmdir(path.c_str()), 0);
  // A non-empty folder under the temporary name cannot be cleared: the file stays as it was.
  writePlainly(path, "old");
  ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0755), 0);
  writePlainly(path + ".tmp/inside", "y");
  EXPECT_FALSE(writeFileAtomically(path, "new"));
  EXPECT_EQ(readFile(path), "old");
}

}  // namespace
