#pragma once

#include <irrlicht.h>

namespace sound {
class SoundEngine;
class Sound;
}  // namespace sound

/// A scene node that plays a sound file at its place in the scene: never, again and again
/// after random pauses, looped, or once (and then, if asked, takes itself out of the scene).
/// The sound starts and follows the node in the scene's animation pass; `now` there is the
/// device timer's time in milliseconds. With its debug data visible it shows an editor icon.
///
/// The engine is not owned: it must outlive every call into the node except the destructor,
/// which only touches the node's own sound handle.
class CIrrKlangSceneNode : public irr::scene::ISceneNode {
 public:
  enum PlayModes { nothing = 0, random = 1, looping = 2, play_once = 3 };
  /// 'ikng'
  static constexpr irr::scene::ESCENE_NODE_TYPE typeId =
      static_cast<irr::scene::ESCENE_NODE_TYPE>(MAKE_IRR_ID('i', 'k', 'n', 'g'));
  static constexpr const char* typeName = "irrKlangSceneNode";
  /// Attribute names of the play modes, in order, ending with null.
  static const char* const playModeNames[];

  CIrrKlangSceneNode(sound::SoundEngine* engine, irr::scene::ISceneNode* parent,
                     irr::scene::ISceneManager* mgr, irr::s32 id);
  ~CIrrKlangSceneNode() override;
  CIrrKlangSceneNode(const CIrrKlangSceneNode&) = delete;
  CIrrKlangSceneNode& operator=(const CIrrKlangSceneNode&) = delete;

  /// Null means no file.
  void setFileName(const char* file);
  const char* fileName() const { return SoundFileName.c_str(); }
  /// Full loudness up to min, fading until max (world units); a value of 0 or less leaves the
  /// sound's own setting.
  void setDistances(irr::f32 min, irr::f32 max);
  /// Silences the node: mode nothing.
  void stopPlaying();
  /// Plays the file once; with deleteWhenFinished the node then leaves the scene.
  void playOnce(bool deleteWhenFinished);
  void playLooped();
  /// Plays the file again and again with pauses of min to max milliseconds between plays.
  void playRandomly(irr::s32 minTimeMs, irr::s32 maxTimeMs);

  void OnRegisterSceneNode() override;
  void OnAnimate(irr::u32 timeMs) override;
  void render() override;
  const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return boundingBox; }
  irr::scene::ESCENE_NODE_TYPE getType() const override { return typeId; }
  irr::scene::ISceneNode* clone(irr::scene::ISceneNode* newParent = 0,
                                irr::scene::ISceneManager* newManager = 0) override;
  void serializeAttributes(irr::io::IAttributes* out,
                           irr::io::SAttributeReadWriteOptions* options = 0) const override;
  void deserializeAttributes(irr::io::IAttributes* in,
                             irr::io::SAttributeReadWriteOptions* options = 0) override;

  irr::s32 playMode() const { return PlayMode; }
  bool deleteWhenFinished() const { return DeleteWhenFinished; }
  irr::f32 minDistance() const { return MinDistance; }
  irr::f32 maxDistance() const { return MaxDistance; }
  irr::s32 minTimeMsInterval() const { return MinTimeMsInterval; }
  irr::s32 maxTimeMsInterval() const { return MaxTimeMsInterval; }
  /// Random mode: the pass must come after this time before the next play starts.
  irr::u32 nextPlay() const { return nextPlayTime; }
  /// The sound now playing (tracked), or null.
  sound::Sound* sound() const { return currentSound; }

 private:
  /// Starts the file at p; false when nothing could be started.
  bool startSound(const irr::core::vector3df& p, bool looped);

  sound::SoundEngine* engine;
  sound::Sound* currentSound = nullptr;
  irr::core::stringc SoundFileName;
  irr::f32 MinDistance = 20.0f;
  irr::f32 MaxDistance = -1.0f;
  irr::s32 PlayMode = random;
  irr::u32 nextPlayTime = 0;
  bool DeleteWhenFinished = false;
  irr::s32 MaxTimeMsInterval = 5000;
  irr::s32 MinTimeMsInterval = 1000;
  irr::s32 playCount = 0;
  irr::core::aabbox3d<irr::f32> boundingBox;
};
