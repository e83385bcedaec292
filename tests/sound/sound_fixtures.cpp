/*
 * Builds the sound test fixtures: a temporary folder made on first use and removed at exit, filled
 * with tones written through libsndfile and with files that must not play. configureOpenAl writes
 * an ALSOFT_CONF file choosing the wave-file or null driver, and it has to run before an engine
 * opens a device so the environment variable is set in time. readRecording loads the wave driver's
 * capture into a Recording, whose peak, channelPeak and seconds give the loudness and length the
 * output tests check.
 */
#include "tests/sound/sound_fixtures.h"

#include <sndfile.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace sound_test {
namespace {

/// Owns the temporary folder for the whole test run.
class FixtureFolder {
 public:
  FixtureFolder() {
    char pattern[] = "/tmp/dustrunner-sound-XXXXXX";
    // mkdtemp fills in the X characters in place, so path takes the real folder's name.
    if (mkdtemp(pattern)) path = pattern;
    // A folder with a sound file's name, which must not open as a sound; creating it also makes
    // Snd for the files written next.
    std::filesystem::create_directories(path + "/Snd/Folder.wav");
    writeTone(path + "/Snd/Beep.wav", 0.3, 1, 22050);
    writeTone(path + "/Snd/Stereo Beep.wav", 0.3, 2, 22050);
    // Written as MPEG layer III, since formatFor chooses by the extension.
    writeTone(path + "/Snd/Take The Lead.mp3", 0.3, 1, 22050);
    // 11 s at 8000 Hz is 88000 frames, long enough to be streamed.
    writeTone(path + "/Snd/Music.wav", 11.0, 1, 8000);
    // A zero-byte file.
    std::ofstream(path + "/Snd/Empty.wav");
    std::ofstream(path + "/Snd/Text.mp3") << "not a sound at all\n";
    // A wave header that promises data it does not have.
    std::ofstream corrupt(path + "/Snd/Corrupt.wav", std::ios::binary);
    corrupt.write("RIFF\x24\x08\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x07\x00", 24);
    corrupt << "garbage garbage garbage";
  }
  FixtureFolder(const FixtureFolder&) = delete;
  FixtureFolder& operator=(const FixtureFolder&) = delete;
  ~FixtureFolder() {
    // The error_code overload keeps a failed removal from throwing out of a destructor at exit.
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

FixtureFolder& folder() {
  // Made on the first call and destroyed when the program exits.
  static FixtureFolder instance;
  return instance;
}

int formatFor(const std::string& path) {
  // Needs at least one character before the extension, and the match is case-sensitive: "a.mp3"
  // gets MPEG, "a.MP3" gets WAV.
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0) {
    return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  }
  return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

}  // namespace

std::string openAlBackend() {
  const char* chosen = getenv("DUSTRUNNER_SOUND_BACKEND");
  // An unset variable or any value other than "null" gives "wave".
  return chosen && std::string(chosen) == "null" ? "null" : "wave";
}

std::string capturePath() { return fixtureDir() + "/capture.wav"; }

void configureOpenAl() {
  // Only the first call writes the config and sets the variable; later calls do nothing even if
  // the backend variable has changed.
  static bool configured = false;
  if (configured) return;
  configured = true;
  const std::string config = fixtureDir() + "/alsoft.conf";
  std::ofstream out(config);
  if (openAlBackend() == "null") {
    out << "[general]\ndrivers=null\n";
  } else {
    out << "[general]\ndrivers=wave\n[wave]\nfile=" << capturePath() << "\n";
  }
  out.close();
  // The last argument overwrites any ALSOFT_CONF already set.
  setenv("ALSOFT_CONF", config.c_str(), 1);
}

const std::string& fixtureDir() { return folder().path; }

std::string fixture(const std::string& relative) { return fixtureDir() + "/" + relative; }

bool writeTone(const std::string& path, double seconds, int channels, int sampleRate) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = formatFor(path);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  // 0.3 s at 22050 Hz gives 6615 frames.
  const long frames = static_cast<long>(seconds * sampleRate);
  std::vector<float> samples(static_cast<size_t>(frames * channels));
  for (long f = 0; f < frames; ++f) {
    // A 440 Hz sine at half amplitude, the same value in every channel of a frame.
    const float value = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * f / sampleRate));
    for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(f * channels + c)] = value;
  }
  // True only if every frame was written; the file is closed either way.
  const bool written = sf_writef_float(file, samples.data(), frames) == frames;
  sf_close(file);
  return written;
}

float Recording::peak(double from, double to) const {
  if (channels <= 0) return 0;
  const size_t frames = samples.size() / channels;
  // Times become frame indices clamped to the recording: at 8000 Hz, 0.7 to 0.9 s covers frames
  // 5600 to 7200, scanned as interleaved samples from first*channels; if first is past last, the
  // result is 0.
  const size_t first = static_cast<size_t>(std::max(0.0, from * sampleRate));
  const size_t last = static_cast<size_t>(std::min(static_cast<double>(frames), to * sampleRate));
  float largest = 0;
  for (size_t i = first * channels; i < last * channels; ++i)
    largest = std::max(largest, std::fabs(samples[i]));
  return largest;
}

float Recording::channelPeak(int channel) const {
  if (channel < 0 || channel >= channels) return 0;
  float largest = 0;
  // Starts at the channel's offset and steps one whole frame at a time.
  for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += channels) {
    largest = std::max(largest, std::fabs(samples[i]));
  }
  return largest;
}

double Recording::seconds() const {
  // Integer division drops any trailing partial frame.
  return channels > 0 && sampleRate > 0 ? static_cast<double>(samples.size() / channels) / sampleRate : 0;
}

Recording readRecording(const std::string& path) {
  Recording recording;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  // A file that cannot be opened gives an empty recording with 0 channels, so peak and seconds
  // return 0.
  if (!file) return recording;
  recording.channels = info.channels;
  recording.sampleRate = info.samplerate;
  recording.samples.resize(static_cast<size_t>(info.frames * info.channels));
  const sf_count_t got = sf_readf_float(file, recording.samples.data(), info.frames);
  // Shrinks to the frames actually read, counting a negative result as none.
  recording.samples.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0) * info.channels));
  sf_close(file);
  return recording;
}

void waitSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace sound_test
