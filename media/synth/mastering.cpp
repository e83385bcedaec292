/*
 * Measures level and applies the final gain and tone stages, each working in place on an
 * AudioBuffer. normalise chains loudnessDb, a flat gain and limit, so peaks are capped only after
 * the level is set. limit and brighten share one approach to loops: samples from the other end of
 * the buffer are fed in first, so the gain or filter state at frame 0 matches what plays just
 * before it when the track repeats.
 */
#include "media/synth/mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "media/synth/dsp.h"

namespace mastering {

double peak(const AudioBuffer& buffer) {
  double top = 0.0;
  for (float s : buffer.samples()) top = std::max(top, static_cast<double>(std::fabs(s)));
  return top;
}

double loudnessDb(const AudioBuffer& buffer) {
  const int channels = buffer.channels();
  const size_t frames = buffer.frames();
  std::vector<double> energy(frames, 0.0);
  for (int c = 0; c < channels; ++c) {
    Biquad rumble, presence;
    rumble.highpass(60.0, 0.7);
    presence.peak(3000.0, 0.6, 4.0);
    for (size_t i = 0; i < frames; ++i) {
      const double w = presence.process(rumble.process(buffer.at(i, c)));
      // Weighted power is averaged over the channels, so a stereo sound with the same signal on
      // both sides measures like its mono source.
      energy[i] += w * w / channels;
    }
  }
  // A sound shorter than 400 ms uses its whole length as the window; an empty one leaves loudest
  // at 0, which the floor below turns into -120 dB.
  const size_t window = std::max<size_t>(1, std::min(frames, framesOf(0.4)));
  double sum = 0.0, loudest = 0.0;
  for (size_t i = 0; i < frames; ++i) {
    sum += energy[i];
    if (i >= window) sum -= energy[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum / window);
  }
  return 10.0 * std::log10(std::max(loudest, 1e-12));
}

void limit(AudioBuffer& buffer, double ceiling, double releaseSeconds, bool circular) {
  const size_t frames = buffer.frames();
  if (frames == 0) return;
  const size_t lookahead = framesOf(0.005);
  // A looped track is limited as if the end came before the start and the start after the end.
  const size_t lead = circular ? std::min(frames, framesOf(releaseSeconds * 6.0)) : 0;
  const size_t trail = circular ? std::min(frames, lookahead) : 0;
  const size_t total = lead + frames + trail;
  // Maps a padded index to a buffer frame: with frames = 1000 and lead = 300, k = 0 reads frame
  // 700, k = 300 reads frame 0 and k = 1300 wraps back to frame 0.
  auto source = [&](size_t k) { return (k + frames - lead % frames) % frames; };

  std::vector<double> need(total);
  for (size_t k = 0; k < total; ++k) {
    const size_t i = circular ? source(k) : k;
    double top = 0.0;
    for (int c = 0; c < buffer.channels(); ++c)
      top = std::max(top, static_cast<double>(std::fabs(buffer.at(i, c))));
    // The gain this frame alone needs: a peak of 1.05 under a ceiling of 0.84 needs 0.8, and a
    // frame under the ceiling needs 1.
    need[k] = top > ceiling ? ceiling / top : 1.0;
  }
  // Minimum over the look-ahead window, then release smoothing, then a moving average that
  // turns the step down into a ramp that is complete by the time the peak arrives.
  std::vector<double> gain(total);
  // Monotonic deque of indices with rising need, so its front is the minimum of
  // need[k..k+lookahead] at amortised constant cost per frame.
  std::deque<size_t> window;
  size_t next = 0;
  for (size_t k = 0; k < total; ++k) {
    while (next < total && next <= k + lookahead) {
      while (!window.empty() && need[window.back()] >= need[next]) window.pop_back();
      window.push_back(next++);
    }
    while (window.front() < k) window.pop_front();
    gain[k] = need[window.front()];
  }
  const double release = 1.0 - std::exp(-1.0 / (releaseSeconds * kRate));
  double envelope = 1.0;
  for (size_t k = 0; k < total; ++k) {
    // Drops at once to a lower gain and recovers exponentially, so the envelope never rises above
    // gain[k].
    envelope = gain[k] < envelope ? gain[k] : envelope + (gain[k] - envelope) * release;
    gain[k] = envelope;
  }
  double sum = 0.0;
  std::vector<double> smooth(total);
  for (size_t k = 0; k < total; ++k) {
    sum += gain[k];
    if (k > lookahead) sum -= gain[k - lookahead - 1];
    // Each gain[j] for j from k-lookahead to k is at most need[k], because its minimum window
    // covers frame k, so their average is too and the ceiling holds at frame k; the first frames,
    // which have fewer values, also take gain[k] itself.
    smooth[k] = k >= lookahead ? sum / (lookahead + 1) : std::min(gain[k], sum / (k + 1));
  }
  for (size_t k = lead; k < lead + frames; ++k) {
    const size_t i = circular ? source(k) : k;
    for (int c = 0; c < buffer.channels(); ++c) {
      // The ramp guarantees the ceiling up to rounding; the clamp makes it exact.
      const double v = buffer.at(i, c) * smooth[k];
      buffer.at(i, c) = static_cast<float>(std::clamp(v, -ceiling, ceiling));
    }
  }
}

void normalise(AudioBuffer& buffer, double targetDb, double ceiling, bool circular) {
  // Loudness is measured before limiting: at -17.5 dB with a -11.5 target the sound is raised 6
  // dB, and whatever the limiter then removes from peaks is not made up.
  const double gain = dbToGain(targetDb - loudnessDb(buffer));
  buffer.scale(gain);
  limit(buffer, ceiling, 0.08, circular);
}

void brighten(AudioBuffer& buffer, bool circular) {
  const size_t frames = buffer.frames();
  // Half a second of the end is run through the filters and its output dropped, so their state at
  // frame 0 is what follows the loop's end; for one-shots warm is 0.
  const size_t warm = circular ? std::min(frames, framesOf(0.5)) : 0;
  for (int c = 0; c < buffer.channels(); ++c) {
    Biquad lows, presence, air;
    lows.peak(100.0, 0.6, -5.0);
    presence.peak(3500.0, 0.6, 7.0);
    air.peak(9000.0, 0.7, 3.0);
    auto shape = [&](double x) { return air.process(presence.process(lows.process(x))); };
    for (size_t i = frames - warm; i < frames; ++i) shape(buffer.at(i, c));
    for (size_t i = 0; i < frames; ++i) buffer.at(i, c) = static_cast<float>(shape(buffer.at(i, c)));
  }
}

void foldTail(AudioBuffer& buffer, size_t loopFrames) {
  const size_t frames = buffer.frames();
  for (size_t i = loopFrames; i < frames; ++i)
    for (int c = 0; c < buffer.channels(); ++c) buffer.at(i % loopFrames, c) += buffer.at(i, c);
  buffer.resize(loopFrames);
}

void fadeEnds(AudioBuffer& buffer, double fadeInSeconds, double fadeOutSeconds) {
  const size_t frames = buffer.frames();
  const size_t in = std::min(frames, framesOf(fadeInSeconds));
  const size_t out = std::min(frames, framesOf(fadeOutSeconds));
  for (size_t i = 0; i < in; ++i)
    for (int c = 0; c < buffer.channels(); ++c) buffer.at(i, c) *= static_cast<float>(double(i) / in);
  for (size_t i = 0; i < out; ++i)
    for (int c = 0; c < buffer.channels(); ++c) {
      const double t = double(i) / out;
      // Quadratic fade-out counted from the end: with out = 4, the last four frames are scaled by
      // 0.5625, 0.25, 0.0625 and 0.
      buffer.at(frames - 1 - i, c) *= static_cast<float>(t * t);
    }
}

void trimTail(AudioBuffer& buffer, double thresholdDb, double keepSeconds) {
  const double threshold = dbToGain(thresholdDb);
  size_t last = 0;
  for (size_t i = 0; i < buffer.frames(); ++i)
    for (int c = 0; c < buffer.channels(); ++c)
      if (std::fabs(buffer.at(i, c)) > threshold) last = i;
  // If no sample passes the threshold, last stays 0 and only keepSeconds from the start remain.
  buffer.resize(std::min(buffer.frames(), last + framesOf(keepSeconds)));
}

}  // namespace mastering
