// The five tracks: tempo, key, harmony, form and melodies. Everything else follows from these.
#include "media/synth/song_plan.h"

namespace {

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
// Minor with a major second step down to the tonic's third: the desert sound.
const std::vector<int> kPhrygianDominant = {0, 1, 4, 5, 7, 8, 10};
const std::vector<int> kMinorPentatonic = {0, 3, 5, 7, 10};

}  // namespace

SongPlan failingDefensePlan() {
  // Ominous and building: from a lone drone and timpani to the whole band. 96 bpm. The final chord
  // lands at 100 s, as the intro's last picture fades, and rings to about 108 s.
  const std::vector<Chord> lament = {{0, 3}, {8, 4}, {5, 3}, {7, 4}};  // Dm Bb Gm A
  SongPlan plan;
  plan.fileName = "Failing Defense.mp3";
  plan.bpm = 96;
  plan.key = 38;
  plan.scale = kMinor;
  plan.seed = 11;
  plan.leadVoice = Voice::Brass;
  plan.themeDouble = Voice::Strings;
  plan.melodies = {
      "D4:2 F4:1 E4:1 D4:3 A3:1 Bb3:2 D4:1 G4:1 A3:3 r:1 D4:2 C4:1 Bb3:1 A3:2 F3:1 D3:1 G3:1.5 A3:0.5 Bb3:1 "
      "G3:1 A3:4",
      "D5:2 F5:1 E5:1 D5:3 A4:1 Bb4:2 D5:1 G5:1 A5:3 r:1 D6:2 C6:1 Bb5:1 A5:2 F5:1 D5:1 G5:1.5 A5:0.5 Bb5:1 "
      "G5:1 "
      "A5:4"};
  plan.sections = {
      {"dawn",
       8,
       {{0, 3}, {0, 3}, {8, 4}, {7, 4}},
       8,
       Groove::Timpani,
       Riff::None,
       BassLine::Drone,
       LeadLine::None,
       -1,
       true,
       0.2,
       false},
      {"gathering", 8, lament, 4, Groove::Tribal, Riff::None, BassLine::Drone, LeadLine::Theme, 0, true, 0.35,
       true},
      {"march", 8, lament, 4, Groove::HalfTime, Riff::Chug, BassLine::Eighths, LeadLine::Theme, 0, true, 0.55,
       true},
      {"rise", 8, lament, 4, Groove::Rock, Riff::Ring, BassLine::Eighths, LeadLine::Theme, 1, true, 0.75,
       false},
      {"siege",
       4,
       {{8, 4}, {7, 4}},
       4,
       Groove::Build,
       Riff::Drive,
       BassLine::Eighths,
       LeadLine::None,
       -1,
       true,
       0.9,
       false},
      {"last stand", 4, lament, 4, Groove::Drive, Riff::Drive, BassLine::Eighths, LeadLine::Theme, 1, true,
       1.0, true},
  };
  plan.loop = false;
  plan.endHoldBeats = 8;
  return plan;
}

SongPlan takeTheLeadPlan() {
  // The heroic main theme in D with a mixolydian lift, 132 bpm, 56 bars. It loops: the closing
  // bars sit on the dominant so the start of the track answers them.
  SongPlan plan;
  plan.fileName = "Take the Lead.mp3";
  plan.bpm = 132;
  plan.key = 38;
  plan.scale = kMajor;
  plan.seed = 22;
  plan.leadVoice = Voice::Lead;
  plan.themeDouble = Voice::Brass;
  plan.melodies = {
      // Verse.
      "D4:1 F#4:1 A4:1.5 G4:0.5 E4:1 G4:1 E4:1 C4:1 B3:1 D4:1 G4:1.5 A4:0.5 F#4:3 r:1 "
      "D4:1 F#4:1 A4:1.5 B4:0.5 C5:1.5 B4:0.5 G4:1 E4:1 D4:1 G4:1 B4:1 A4:1 A4:3 r:1",
      // Chorus.
      "A4:0.75 D5:0.25 D5:1.5 E5:0.5 F#5:1 E5:1.5 D5:0.5 B4:1 A4:1 G4:0.75 B4:0.25 D5:1.5 E5:0.5 D5:1 A4:3 "
      "r:1 "
      "A4:0.75 D5:0.25 D5:1.5 E5:0.5 F#5:1 A5:1.5 G5:0.5 F#5:1 E5:1 D5:1 E5:1 F#5:1 G5:1 A5:3 r:1"};
  const std::vector<Chord> verseChords = {{0, 4}, {10, 4}, {5, 4}, {0, 4},
                                          {0, 4}, {10, 4}, {5, 4}, {7, 4}};  // D C G D D C G A
  const std::vector<Chord> chorus = {{0, 4}, {9, 3}, {5, 4}, {7, 4},
                                     {0, 4}, {4, 3}, {5, 4}, {7, 4}};  // D Bm G A D F#m G A
  const std::vector<Chord> bridge = {{9, 3}, {5, 4}, {0, 4}, {7, 4}};  // Bm G D A
  plan.sections = {
      {"intro",
       4,
       {{0, 4}, {10, 4}, {5, 4}, {7, 4}},
       4,
       Groove::HalfTime,
       Riff::Ring,
       BassLine::Drone,
       LeadLine::None,
       -1,
       true,
       0.6,
       true},
      {"verse", 8, verseChords, 4, Groove::Rock, Riff::Chug, BassLine::Eighths, LeadLine::Theme, 0, false,
       0.5, false},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Drive, BassLine::Eighths, LeadLine::Theme, 1, true, 0.9,
       true},
      {"verse", 8, verseChords, 4, Groove::Rock, Riff::Gallop, BassLine::Gallop, LeadLine::Theme, 0, false,
       0.6, false},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Drive, BassLine::Eighths, LeadLine::Theme, 1, true, 0.9,
       true},
      {"bridge", 8, bridge, 4, Groove::HalfTime, Riff::Ring, BassLine::Quarters, LeadLine::Solo, -1, true,
       0.7, true},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Drive, BassLine::Eighths, LeadLine::Theme, 1, true, 1.0,
       false},
      {"turnaround",
       4,
       {{5, 4}, {7, 4}, {5, 4}, {7, 4}},
       4,
       Groove::Build,
       Riff::Stabs,
       BassLine::Quarters,
       LeadLine::None,
       -1,
       true,
       0.8,
       false},
  };
  plan.loop = true;
  plan.endHoldBeats = 0;
  return plan;
}

SongPlan coolHardFactsPlan() {
  // Fast and dry: E phrygian dominant at 150 bpm, galloping verses, a wide open chorus.
  SongPlan plan;
  plan.fileName = "Cool Hard Facts.mp3";
  plan.bpm = 150;
  plan.key = 40;
  plan.scale = kPhrygianDominant;
  plan.seed = 33;
  plan.leadVoice = Voice::Lead;
  plan.themeDouble = Voice::Lead;
  const std::vector<Chord> riff = {{0, 4}, {1, 4}, {0, 4}, {1, 4}};     // E F E F
  const std::vector<Chord> verse = {{0, 4}, {1, 4}, {0, 4}, {10, 0}};   // E F E D5
  const std::vector<Chord> chorus = {{8, 4}, {10, 0}, {0, 4}, {0, 4}};  // C D E E
  const std::vector<Chord> bridge = {{5, 3}, {1, 4}, {10, 0}, {0, 4}};  // Am F D E
  plan.sections = {
      {"intro", 4, riff, 4, Groove::Tribal, Riff::Chug, BassLine::None, LeadLine::None, -1, false, 0.4,
       false},
      {"intro riff", 4, riff, 4, Groove::Gallop, Riff::Gallop, BassLine::Gallop, LeadLine::None, -1, false,
       0.6, true},
      {"verse", 16, verse, 4, Groove::Gallop, Riff::Chug, BassLine::Gallop, LeadLine::Theme, 0, false, 0.55,
       true},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Ring, BassLine::Eighths, LeadLine::Theme, 1, true, 0.9,
       true},
      {"verse", 8, verse, 4, Groove::Gallop, Riff::Gallop, BassLine::Gallop, LeadLine::Theme, 0, false, 0.6,
       true},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Ring, BassLine::Eighths, LeadLine::Theme, 1, true, 0.9,
       true},
      {"bridge", 8, bridge, 4, Groove::HalfTime, Riff::Stabs, BassLine::Quarters, LeadLine::Theme, 2, true,
       0.5, true},
      {"solo", 8, riff, 4, Groove::Rock, Riff::Drive, BassLine::Eighths, LeadLine::Solo, -1, false, 0.8,
       true},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Ring, BassLine::Eighths, LeadLine::Theme, 1, true, 1.0,
       true},
      {"outro", 8, riff, 4, Groove::Gallop, Riff::Gallop, BassLine::Gallop, LeadLine::Theme, 0, false, 0.8,
       true},
  };
  plan.loop = false;
  plan.endHoldBeats = 8;
  return plan;
}

SongPlan welcomeToTheShowPlan() {
  // Swaggering A dorian at 126 bpm: stabbing verses, a pre-chorus that builds, a singalong chorus.
  SongPlan plan;
  plan.fileName = "Welcome to the Show.mp3";
  plan.bpm = 126;
  plan.key = 45;
  plan.scale = kDorian;
  plan.seed = 44;
  plan.leadVoice = Voice::Lead;
  plan.themeDouble = Voice::Brass;
  const std::vector<Chord> intro = {{0, 3}, {10, 4}, {5, 4}, {0, 3}};   // Am G D Am
  const std::vector<Chord> verse = {{0, 3}, {3, 4}, {10, 4}, {5, 4}};   // Am C G D
  const std::vector<Chord> pre = {{5, 4}, {7, 3}, {10, 4}, {10, 4}};    // D Em G G
  const std::vector<Chord> chorus = {{3, 4}, {10, 4}, {5, 4}, {0, 3}};  // C G D Am
  const std::vector<Chord> bridge = {{7, 3}, {3, 4}, {10, 4}, {7, 4}};  // Em C G E
  plan.sections = {
      {"intro", 4, intro, 4, Groove::Pulse, Riff::Ring, BassLine::Drone, LeadLine::None, -1, false, 0.5,
       true},
      {"verse", 8, verse, 4, Groove::Rock, Riff::Stabs, BassLine::Quarters, LeadLine::Theme, 0, false, 0.55,
       false},
      {"pre-chorus", 4, pre, 4, Groove::Build, Riff::Chug, BassLine::Eighths, LeadLine::None, -1, true, 0.7,
       false},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Drive, BassLine::Eighths, LeadLine::Theme, 1, true, 0.9,
       true},
      {"verse", 8, verse, 4, Groove::Rock, Riff::Stabs, BassLine::Quarters, LeadLine::Theme, 0, false, 0.6,
       false},
      {"pre-chorus", 4, pre, 4, Groove::Build, Riff::Chug, BassLine::Eighths, LeadLine::None, -1, true, 0.7,
       false},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Drive, BassLine::Eighths, LeadLine::Theme, 1, true, 0.9,
       true},
      {"bridge", 8, bridge, 8, Groove::HalfTime, Riff::Ring, BassLine::Drone, LeadLine::Theme, 2, true, 0.45,
       true},
      {"solo", 8, verse, 4, Groove::Rock, Riff::Chug, BassLine::Eighths, LeadLine::Solo, -1, false, 0.8,
       true},
      {"chorus", 8, chorus, 4, Groove::Drive, Riff::Drive, BassLine::Eighths, LeadLine::Theme, 1, true, 1.0,
       true},
  };
  plan.loop = false;
  plan.endHoldBeats = 8;
  return plan;
}

SongPlan bigRockPlan() {
  // Slow and heavy: D minor pentatonic at 108 bpm in half time, with a tom breakdown.
  SongPlan plan;
  plan.fileName = "Big Rock.mp3";
  plan.bpm = 108;
  plan.key = 38;
  plan.scale = kMinorPentatonic;
  plan.seed = 55;
  plan.leadVoice = Voice::Lead;
  plan.themeDouble = Voice::Lead;
  const std::vector<Chord> verse = {{0, 0}, {0, 0}, {3, 0}, {5, 0}};    // D5 D5 F5 G5
  const std::vector<Chord> chorus = {{8, 4}, {10, 4}, {0, 0}, {0, 0}};  // Bb C D5 D5
  const std::vector<Chord> bridge = {{0, 3}, {10, 4}, {8, 4}, {7, 4}};  // Dm C Bb A
  plan.sections = {
      {"intro", 4, verse, 4, Groove::None, Riff::Ring, BassLine::None, LeadLine::None, -1, false, 0.4, false},
      {"verse", 8, verse, 4, Groove::HalfTime, Riff::Chug, BassLine::Eighths, LeadLine::Theme, 0, false, 0.55,
       true},
      {"chorus", 8, chorus, 4, Groove::Rock, Riff::Ring, BassLine::Quarters, LeadLine::Theme, 1, true, 0.85,
       true},
      {"verse", 8, verse, 4, Groove::HalfTime, Riff::Chug, BassLine::Eighths, LeadLine::Theme, 0, false, 0.6,
       true},
      {"chorus", 8, chorus, 4, Groove::Rock, Riff::Ring, BassLine::Quarters, LeadLine::Theme, 1, true, 0.9,
       true},
      {"breakdown", 8, bridge, 4, Groove::Tribal, Riff::Stabs, BassLine::Drone, LeadLine::Theme, 2, true, 0.5,
       false},
      {"solo", 8, verse, 4, Groove::Drive, Riff::Drive, BassLine::Eighths, LeadLine::Solo, -1, false, 0.85,
       true},
      {"chorus", 8, chorus, 4, Groove::Rock, Riff::Ring, BassLine::Quarters, LeadLine::Theme, 1, true, 1.0,
       true},
  };
  plan.loop = false;
  plan.endHoldBeats = 8;
  return plan;
}
