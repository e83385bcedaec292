// Checks the generated sounds in the game folder as the game will read them: through libsndfile.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Decoded {
  bool opened = false;
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
  size_t frames() const { return channels ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
};

Decoded decode(const std::string& name) {
  Decoded d;
  SF_INFO info{};
  SNDFILE* file = sf_open((std::string(DUSTRUNNER_GAME_DIR) + "/Snd/" + name).c_str(), SFM_READ, &info);
  if (!file) return d;
  d.opened = true;
  d.rate = info.samplerate;
  d.channels = info.channels;
  d.samples.resize(static_cast<size_t>(info.frames) * info.channels);
  const sf_count_t got = sf_readf_float(file, d.samples.data(), info.frames);
  d.samples.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
  sf_close(file);
  return d;
}

double peakOf(const std::vector<float>& samples) {
  double top = 0.0;
  for (float s : samples) top = std::max(top, static_cast<double>(std::fabs(s)));
  return top;
}

double db(double power) { return 10.0 * std::log10(std::max(power, 1e-12)); }

// Mean power per frame of [first, last) after a gentle high pass at 100 Hz, so that sub-bass
// rumble, which the ear hardly hears at game levels, does not count as loudness.
std::vector<double> weightedPower(const Decoded& d) {
  std::vector<double> power(d.frames(), 0.0);
  const double a = std::exp(-2.0 * M_PI * 100.0 / kRate);
  for (int c = 0; c < d.channels; ++c) {
    double previousIn = 0.0, previousOut = 0.0;
    for (size_t i = 0; i < d.frames(); ++i) {
      const double x = d.samples[i * d.channels + c];
      const double y = a * (previousOut + x - previousIn);
      previousIn = x;
      previousOut = y;
      power[i] += y * y / d.channels;
    }
  }
  return power;
}

// Loudness as a listener judges a sound: the power of its loudest 400 ms (all of it if shorter),
// over frames [from, to) of a weighted power curve.
double loudnessDb(const std::vector<double>& power, size_t from, size_t to) {
  to = std::min(to, power.size());
  if (from >= to) return db(0.0);
  const size_t window = std::max<size_t>(1, std::min<size_t>(to - from, kRate * 4 / 10));
  double sum = 0.0, loudest = 0.0;
  for (size_t i = from; i < to; ++i) {
    sum += power[i];
    if (i >= from + window) sum -= power[i - window];
    if (i + 1 >= from + window) loudest = std::max(loudest, sum / window);
  }
  return db(loudest);
}

double loudnessDb(const Decoded& d) { return loudnessDb(weightedPower(d), 0, d.frames()); }

struct Expected {
  const char* name;
  int channels;
  double minSeconds, maxSeconds;
};

// Positional effects must be mono: only mono sources can be placed in 3D.
const Expected kEffects[] = {
    {"Boom 1.wav", 1, 2.5, 6.0},         {"Boom 2.wav", 1, 0.4, 2.0},
    {"Bounce.wav", 1, 0.2, 1.2},         {"Cannon 1.wav", 1, 0.2, 1.2},
    {"AirBlast.wav", 1, 0.4, 1.5},       {"Pig.wav", 1, 0.3, 1.2},
    {"Electric Shock.wav", 1, 0.4, 1.5}, {"Mine Active.wav", 1, 0.2, 1.0},
    {"Eject.wav", 1, 0.6, 2.0},          {"Slide.wav", 1, 0.3, 1.5},
    {"Clang.wav", 1, 0.6, 3.0},          {"Ricochet 1.wav", 1, 0.2, 1.2},
    {"Ricochet 2.wav", 1, 0.2, 1.2},     {"Ricochet 3.wav", 1, 0.2, 1.2},
    {"Lever.wav", 0, 0.03, 0.4},         {"Hit.wav", 0, 0.1, 1.0},
    {"Winner.wav", 0, 0.8, 3.0},         {"Winner2.wav", 0, 2.0, 8.0},
    {"Plane.wav", 0, 2.5, 3.5},
};

const Expected kMusic[] = {
    {"Failing Defense.mp3", 2, 104.0, 116.0}, {"Take the Lead.mp3", 2, 60.0, 240.0},
    {"Cool Hard Facts.mp3", 2, 120.0, 300.0}, {"Welcome to the Show.mp3", 2, 120.0, 300.0},
    {"Big Rock.mp3", 2, 120.0, 300.0},
};

class SoundFileTest : public testing::TestWithParam<Expected> {};

TEST_P(SoundFileTest, DecodesAtTheGameRateWithTheExpectedShapeAndLevel) {
  const Expected& e = GetParam();
  const Decoded d = decode(e.name);
  ASSERT_TRUE(d.opened) << e.name << " is missing or unreadable";
  EXPECT_EQ(d.rate, kRate);
  if (e.channels != 0) {
    EXPECT_EQ(d.channels, e.channels);
  }
  EXPECT_TRUE(d.channels == 1 || d.channels == 2);
  EXPECT_GE(d.seconds(), e.minSeconds);
  EXPECT_LE(d.seconds(), e.maxSeconds);
  const double peak = peakOf(d.samples);
  EXPECT_LT(peak, 0.98) << "clips or nearly clips";
  EXPECT_GT(peak, 0.1) << "hardly audible";
  EXPECT_GT(loudnessDb(d), -40.0) << "silent";
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFileTest, testing::ValuesIn(kEffects));
INSTANTIATE_TEST_SUITE_P(Music, SoundFileTest, testing::ValuesIn(kMusic));

double medianEffectLoudness(std::map<std::string, double>* each = nullptr) {
  std::vector<double> levels;
  for (const Expected& e : kEffects) {
    const double level = loudnessDb(decode(e.name));
    levels.push_back(level);
    if (each) (*each)[e.name] = level;
  }
  std::sort(levels.begin(), levels.end());
  return levels[levels.size() / 2];
}

TEST(SoundLevels, EffectsAreEvenlyLoud) {
  std::map<std::string, double> each;
  const double median = medianEffectLoudness(&each);
  for (const auto& [name, level] : each) {
    EXPECT_NEAR(level, median, 3.0) << name;
  }
}

// Power of one band of a channel-averaged signal through an RBJ band pass, in dB.
double bandDb(const Decoded& d, double lowHz, double highHz) {
  const double centre = std::sqrt(lowHz * highHz), q = centre / (highHz - lowHz);
  const double w = 2.0 * M_PI * centre / kRate, alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, sum = 0;
  for (size_t i = 0; i < d.frames(); ++i) {
    double x = 0;
    for (int c = 0; c < d.channels; ++c) x += d.samples[i * d.channels + c] / d.channels;
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    sum += y * y;
  }
  return db(sum / std::max<size_t>(1, d.frames()));
}

// Every track is mastered to one loudness, and at the game's music volume of 0.5 it sits a few
// dB under the effects: under them so shots and warnings cut through, not so far that it vanishes.
TEST(SoundLevels, MusicIsMasteredToOneLevelAFewDecibelsUnderTheEffects) {
  const double effects = medianEffectLoudness();
  const double gameVolumeDb = 20.0 * std::log10(0.5);
  std::vector<double> levels;
  for (const Expected& e : kMusic) {
    const double level = loudnessDb(decode(e.name));
    levels.push_back(level);
    EXPECT_LT(level + gameVolumeDb, effects - 2.0) << e.name;
    EXPECT_GT(level + gameVolumeDb, effects - 9.0) << e.name;
  }
  EXPECT_LT(*std::max_element(levels.begin(), levels.end()) - *std::min_element(levels.begin(), levels.end()),
            2.5);
}

// Not muffled on small speakers: the presence band holds up against the midrange, and the lows
// do not swamp it.
TEST(SoundLevels, MusicKeepsItsPresenceAndItsLowsInProportion) {
  for (const Expected& e : kMusic) {
    const Decoded d = decode(e.name);
    const double mid = bandDb(d, 300.0, 2000.0);
    EXPECT_GT(bandDb(d, 2000.0, 6000.0), mid - 9.0) << e.name;
    EXPECT_LT(bandDb(d, 40.0, 250.0), mid + 3.0) << e.name;
  }
}

// The sound heard most has a snap: real energy above 2 kHz in its first 50 ms.
TEST(SoundLevels, AirBlastSnapsOpen) {
  Decoded d = decode("AirBlast.wav");
  ASSERT_GT(d.frames(), 4410u);
  const double whole = bandDb(d, 300.0, 1000.0);
  d.samples.resize(static_cast<size_t>(0.05 * kRate) * d.channels);
  EXPECT_GT(bandDb(d, 2000.0, 8000.0), whole - 3.0);
}

TEST(SoundLevels, IntroThemeBuildsUp) {
  const Decoded d = decode("Failing Defense.mp3");
  ASSERT_GT(d.seconds(), 100.0);
  const std::vector<double> power = weightedPower(d);
  EXPECT_LT(loudnessDb(power, 0, 20 * kRate), loudnessDb(power, 60 * kRate, 100 * kRate) - 6.0);
}

TEST(SoundLevels, LevelTracksChangeBetweenSections) {
  // A single loop repeated for two minutes would have a flat level; real sections rise and fall.
  for (const char* name : {"Cool Hard Facts.mp3", "Welcome to the Show.mp3", "Big Rock.mp3"}) {
    const Decoded d = decode(name);
    ASSERT_GT(d.seconds(), 60.0) << name;
    const std::vector<double> power = weightedPower(d);
    std::vector<double> levels;
    for (size_t from = 0; from + 4 * kRate < d.frames(); from += 4 * kRate)
      levels.push_back(loudnessDb(power, from, from + 4 * kRate));
    std::sort(levels.begin(), levels.end());
    EXPECT_GT(levels[levels.size() * 9 / 10] - levels[levels.size() / 10], 2.0) << name;
  }
}

TEST(SoundLevels, MainThemeLoopsWithoutAJump) {
  const Decoded d = decode("Take the Lead.mp3");
  ASSERT_EQ(d.channels, 2);
  const size_t frames = d.frames();
  ASSERT_GT(frames, static_cast<size_t>(10 * kRate));
  for (int c = 0; c < 2; ++c) {
    std::vector<double> jumps;
    for (size_t i = 1; i < frames; ++i)
      jumps.push_back(std::fabs(d.samples[i * 2 + c] - d.samples[(i - 1) * 2 + c]));
    std::sort(jumps.begin(), jumps.end());
    const double typical = jumps[jumps.size() * 99 / 100];
    const double join = std::fabs(d.samples[c] - d.samples[(frames - 1) * 2 + c]);
    EXPECT_LE(join, typical) << "channel " << c;
  }
  // No gap of encoder padding at either end: the music runs at full level right up to the join.
  const std::vector<double> power = weightedPower(d);
  const double tail = loudnessDb(power, frames - kRate / 10, frames);
  const double head = loudnessDb(power, 0, kRate / 10);
  EXPECT_NEAR(tail, head, 6.0);
  EXPECT_GT(head, loudnessDb(power, 0, frames) - 20.0);
}

}  // namespace
