/*
 * Tests sound::resolveSoundFile, which turns a requested path into the canonical path of an
 * existing regular file, matching each path part without regard to letter case, or into an empty
 * string when nothing matches. The cases cover dot and double-dot parts, doubled slashes, folders,
 * paths running through a file, names relative to the working folder, and a folder that holds two
 * spellings of one name.
 */
#include "sound/file_name_resolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/sound/sound_fixtures.h"

namespace {

using sound::resolveSoundFile;
using sound_test::fixture;

// Expected answers are put through std::filesystem::canonical, the absolute form without dot parts
// that the resolver returns.
std::string canonical(const std::string& relative) {
  return std::filesystem::canonical(fixture(relative)).string();
}

TEST(SoundFileNames, LetterCaseDoesNotHideAFile) {
  struct Case {
    const char* asked;
    const char* found;  // empty: no file
  };
  const Case cases[] = {
      {"Snd/Beep.wav", "Snd/Beep.wav"},
      {"snd/beep.WAV", "Snd/Beep.wav"},
      {"Snd/Take the Lead.mp3", "Snd/Take The Lead.mp3"},
      {"SND/TAKE THE LEAD.MP3", "Snd/Take The Lead.mp3"},
      {"Snd/./beep.wav", "Snd/Beep.wav"},
      {"snd/../SND//Beep.wav", "Snd/Beep.wav"},
      {"Snd/Missing.wav", ""},
      {"Snd/Beep.wav/inside", ""},
      {"Snd/Folder.wav", ""},
      {"Snd", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    // An empty found entry means the resolver must answer with an empty string.
    const std::string expected = *c.found ? canonical(c.found) : "";
    EXPECT_EQ(resolveSoundFile(fixture(c.asked)), expected);
  }
  EXPECT_EQ(resolveSoundFile(""), "");
}

TEST(SoundFileNames, RelativeNamesResolveFromTheWorkingFolder) {
  const std::string relative =
      std::filesystem::relative(sound_test::fixtureDir(), std::filesystem::current_path()).string();
  EXPECT_EQ(resolveSoundFile(relative + "/snd/BEEP.wav"), canonical("Snd/Beep.wav"));
  EXPECT_EQ(resolveSoundFile(relative + "/snd/nothing.wav"), "");
}

// When two files differ only in case, an exact spelling of the last part wins even if a folder
// part is spelled differently; a spelling matching neither exactly may resolve to either.
TEST(SoundFileNames, ExactSpellingWinsOverAnotherCase) {
  std::filesystem::create_directories(fixture("Cased"));
  std::ofstream(fixture("Cased/Tone.wav")) << "a";
  std::ofstream(fixture("Cased/TONE.wav")) << "b";
  EXPECT_EQ(resolveSoundFile(fixture("Cased/TONE.wav")), canonical("Cased/TONE.wav"));
  EXPECT_EQ(resolveSoundFile(fixture("cased/TONE.wav")), canonical("Cased/TONE.wav"));
  EXPECT_EQ(resolveSoundFile(fixture("cased/Tone.wav")), canonical("Cased/Tone.wav"));
  const std::string either = resolveSoundFile(fixture("Cased/tone.wav"));
  EXPECT_TRUE(either == canonical("Cased/Tone.wav") || either == canonical("Cased/TONE.wav")) << either;
}

}  // namespace
