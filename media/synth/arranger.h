#pragma once

#include <vector>

#include "media/synth/song_plan.h"

/// A note placed in a song, in beats from the start.
struct ScoreEvent {
  double beat;
  double beats;
  Voice voice;
  double midi;
  double velocity;
  double pan;   // -1 left … 1 right
  double send;  // share that goes to the reverb
};

/// Turns a plan into the notes of every player: drums with fills and crashes, bass, two
/// rhythm guitars, strings, and the lead's written or generated melodies.
std::vector<ScoreEvent> arrange(const SongPlan& plan);
/// Total beats of the plan's sections.
double songBeats(const SongPlan& plan);
