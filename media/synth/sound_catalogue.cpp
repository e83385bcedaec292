/*
 * Builds the list of sound jobs, each pairing a file name with a function that makes the finished
 * sound only when called. Music entries come first and rebuild their song plan inside the job
 * before handing it to renderSong. Effect entries run their recipe, then fade the ends and
 * normalise to the shared effect loudness and ceiling.
 */
#include "media/synth/sound_catalogue.h"

#include "media/synth/effect_recipes.h"
#include "media/synth/mastering.h"
#include "media/synth/music_renderer.h"
#include "media/synth/song_plan.h"

namespace {

// The fades run before normalise, so loudness and peak are measured on the faded sound. The
// fade-in is far shorter than the fade-out, so attacks stay sharp while tails end smoothly.
SoundJob effect(const std::string& name, std::function<AudioBuffer()> recipe) {
  return {name, false, [recipe]() {
            AudioBuffer sound = recipe();
            mastering::fadeEnds(sound, 0.0005, 0.02);
            mastering::normalise(sound, kEffectLoudnessDb, kEffectCeiling);
            return sound;
          }};
}

// The plan function runs once here only to read its file name and again when the job runs. The
// lambda captures just the function pointer.
SoundJob track(SongPlan (*plan)()) {
  const std::string name = plan().fileName;
  return {name, true, [plan]() { return renderSong(plan()); }};
}

}  // namespace

std::vector<SoundJob> soundCatalogue() {
  return {
      track(failingDefensePlan),
      track(coolHardFactsPlan),
      track(welcomeToTheShowPlan),
      track(bigRockPlan),
      track(takeTheLeadPlan),
      effect("Boom 1.wav", makeBigExplosion),
      effect("Boom 2.wav", makeSmallBurst),
      effect("Bounce.wav", makeHollowBump),
      effect("Cannon 1.wav", makeCannonShot),
      effect("AirBlast.wav", makeAirBlast),
      effect("Pig.wav", makeOink),
      effect("Electric Shock.wav", makeElectricShock),
      effect("Mine Active.wav", makeMineBeeps),
      effect("Eject.wav", makeEjectWhoosh),
      effect("Slide.wav", makeSpikeScrape),
      effect("Clang.wav", makeIronClang),
      effect("Ricochet 1.wav", [] { return makeRicochet(1); }),
      effect("Ricochet 2.wav", [] { return makeRicochet(2); }),
      effect("Ricochet 3.wav", [] { return makeRicochet(3); }),
      effect("Lever.wav", makeMenuClick),
      effect("Hit.wav", makeMenuConfirm),
      effect("Winner.wav", makeWinnerCue),
      effect("Winner2.wav", makeVictoryFanfare),
      effect("Plane.wav", makePlanePass),
  };
}
