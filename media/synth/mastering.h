#pragma once

#include "media/synth/audio_buffer.h"

/// Level figures and the final gain stages shared by effects and music.
namespace mastering {

/// Largest absolute sample.
double peak(const AudioBuffer& buffer);
/// Loudness as heard: the RMS of the loudest 400 ms (the whole sound if shorter) after a weighting
/// that ignores rumble below ~60 Hz and favours the presence range, in dBFS.
double loudnessDb(const AudioBuffer& buffer);
/// Look-ahead peak limiter: no sample above `ceiling`, gain moves smoothly (5 ms attack ramp,
/// `releaseSeconds` recovery). `circular` treats the buffer as a loop so the join stays seamless.
void limit(AudioBuffer& buffer, double ceiling, double releaseSeconds, bool circular);
/// Brings a sound to `targetDb` loudness, limiting peaks to `ceiling`.
void normalise(AudioBuffer& buffer, double targetDb, double ceiling, bool circular = false);
/// The music's tone: a little less rumble, more presence (2-6 kHz) and air, so the tracks stay
/// clear on laptop speakers. `circular` warms the filters on the track's end so a loop joins cleanly.
void brighten(AudioBuffer& buffer, bool circular);
/// Adds everything past `loopFrames` back onto the start and cuts the buffer there, so the tails
/// of the last notes sound over the first ones when the track repeats.
void foldTail(AudioBuffer& buffer, size_t loopFrames);
/// Short fades against clicks at the ends of a one-shot sound.
void fadeEnds(AudioBuffer& buffer, double fadeInSeconds, double fadeOutSeconds);
/// Cuts trailing near-silence (below `thresholdDb`), keeping `keepSeconds` after the last sound.
void trimTail(AudioBuffer& buffer, double thresholdDb, double keepSeconds);

}  // namespace mastering
