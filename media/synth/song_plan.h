#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/synth/instruments.h"

/// A chord as the band plays it: root in semitones above the key, and its third (3 minor, 4 major,
/// 0 for a bare power chord).
struct Chord {
  int root;
  int third;
};

/// Drum parts, one bar long each.
enum class Groove { None, Timpani, Tribal, Pulse, HalfTime, Rock, Drive, Gallop, Build };
/// Rhythm guitar parts.
enum class Riff { None, Ring, Chug, Drive, Gallop, Stabs };
/// Bass parts.
enum class BassLine { None, Drone, Quarters, Eighths, Gallop };
/// What the lead plays in a section.
enum class LeadLine { None, Theme, Solo };

/// One section of a song: its length, harmony and what each player does in it.
struct Section {
  std::string name;
  int bars;
  std::vector<Chord> chords;  // cycled, `beatsPerChord` each
  int beatsPerChord;
  Groove drums;
  Riff guitar;
  BassLine bass;
  LeadLine lead;
  int melody;     // which of the song's melodies the lead plays (Theme), -1 none
  bool strings;   // sustained string chords
  double energy;  // 0…1: velocities, cymbals and the size of the closing fill
  bool fill;      // drum fill in the last bar
};

/// A whole track: tempo, key, scale, the band's voices, its sections in order, and its melodies,
/// either written out or left to the generator (empty text).
struct SongPlan {
  std::string fileName;
  double bpm;
  int key;                 // MIDI note of the tonic in the guitar's octave (40 = E2)
  std::vector<int> scale;  // semitones above the tonic
  uint64_t seed;
  Voice leadVoice;
  Voice themeDouble;                  // a second voice an octave below the theme, or the lead itself for none
  std::vector<std::string> melodies;  // "D5:1.5 r:0.5 F#5:2 …": pitch (or r) and length in beats
  std::vector<Section> sections;
  bool loop;            // render so the end joins the start
  double endHoldBeats;  // a final chord after the last section (not for loops)
};

/// The five tracks of the game.
SongPlan failingDefensePlan();
SongPlan takeTheLeadPlan();
SongPlan coolHardFactsPlan();
SongPlan welcomeToTheShowPlan();
SongPlan bigRockPlan();
