#pragma once

#include <string>
#include <vector>

namespace sound_test {

/// Points OpenAL Soft at a backend of the tests' choosing before anything opens a device: the
/// wave-file writer (so tests can hear what was mixed), or the null output when the environment
/// variable DUSTRUNNER_SOUND_BACKEND is "null". Never the machine's speakers.
void configureOpenAl();
/// "wave" or "null".
std::string openAlBackend();
/// The file the wave backend writes; complete once the engine that wrote it is dropped.
std::string capturePath();

/// A folder of small sound files made for the tests, removed at exit. Holds "Snd/Beep.wav"
/// (0.3 s, 440 Hz, mono), "Snd/Stereo Beep.wav" (0.3 s, stereo), "Snd/Take The Lead.mp3"
/// (0.3 s), "Snd/Music.wav" (11 s, long enough to be streamed), and unplayable ones:
/// "Snd/Empty.wav", "Snd/Corrupt.wav", "Snd/Text.mp3", "Snd/Folder.wav" (a folder).
const std::string& fixtureDir();
std::string fixture(const std::string& relative);

/// Writes a sine tone with libsndfile; the format comes from the file name's extension.
bool writeTone(const std::string& path, double seconds, int channels, int sampleRate);

/// The samples of a recorded file, all channels interleaved, with its frame rate and channels.
struct Recording {
  std::vector<float> samples;
  int channels = 0;
  int sampleRate = 0;
  /// Largest magnitude between two times in seconds (to the end by default).
  float peak(double from = 0, double to = 1e9) const;
  /// Largest magnitude of one channel (0 left, 1 right) over the whole recording.
  float channelPeak(int channel) const;
  double seconds() const;
};
Recording readRecording(const std::string& path);

/// Sleeps on the monotonic clock.
void waitSeconds(double seconds);

}  // namespace sound_test
