/*
 * Plays a sound file at a scene node's place, driven by the scene's animation pass. The play calls
 * only set a mode and silence any current sound, and OnAnimate then starts, restarts or ends the
 * sound pass by pass as that mode asks. currentSound is the one sound handle the node holds a
 * reference to, and every path that lets it go drops it. Distances are kept on the node and
 * applied both by setDistances to a playing sound and by startSound to each new one. The attribute
 * methods carry file, mode, distances and mode settings for saved scenes and editors, and a
 * changed file or mode silences the node so the next pass starts afresh.
 */
#include "effects/sound_scene_node.h"

#include <string>
#include <vector>

#include "shell/game_random.h"
#include "sound/sound_engine.h"

using namespace irr;

// Indexed by the PlayModes values, so its order must follow the enum; the null end lets the
// attribute calls find the list's length.
const char* const CIrrKlangSceneNode::playModeNames[] = {"nothing", "random", "looping", "play_once",
                                                         nullptr};

CIrrKlangSceneNode::CIrrKlangSceneNode(sound::SoundEngine* engine_, scene::ISceneNode* parent,
                                       scene::ISceneManager* mgr, s32 id)
    : scene::ISceneNode(parent, mgr, id, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
                        core::vector3df(1, 1, 1)),
      engine(engine_),
      boundingBox(0, 0, 0, 0, 0, 0) {}

// Stopping as well as dropping keeps a sound that is still playing from outliving its node.
CIrrKlangSceneNode::~CIrrKlangSceneNode() {
  if (currentSound) {
    currentSound->stop();
    currentSound->drop();
  }
}

void CIrrKlangSceneNode::setFileName(const char* file) { SoundFileName = file ? file : ""; }

// Stored even while nothing plays, so that startSound applies them to the next sound.
void CIrrKlangSceneNode::setDistances(f32 min, f32 max) {
  MinDistance = min;
  MaxDistance = max;
  if (currentSound) {
    if (min > 0) currentSound->setMinDistance(min);
    if (max > 0) currentSound->setMaxDistance(max);
  }
}

// nextPlayTime is left as it is; deserializeAttributes clears it itself when the file or mode
// changes.
void CIrrKlangSceneNode::stopPlaying() {
  PlayMode = nothing;
  playCount = 0;
  if (currentSound) {
    currentSound->stop();
    currentSound->drop();
    currentSound = nullptr;
  }
}

// A playCount of 0 makes the next animation pass start the sound.
void CIrrKlangSceneNode::playOnce(bool deleteWhenFinished) {
  stopPlaying();
  PlayMode = play_once;
  DeleteWhenFinished = deleteWhenFinished;
  playCount = 0;
}

void CIrrKlangSceneNode::playLooped() {
  stopPlaying();
  PlayMode = looping;
}

// Neither bound is checked here: OnAnimate treats a gap under 2 ms as 2 and a negative minimum as
// 0.
void CIrrKlangSceneNode::playRandomly(s32 minTimeMs, s32 maxTimeMs) {
  stopPlaying();
  PlayMode = random;
  MinTimeMsInterval = minTimeMs;
  MaxTimeMsInterval = maxTimeMs;
}

// Only with debug data visible is the node drawn, so the icon shows in editors and the game draws
// nothing.
void CIrrKlangSceneNode::OnRegisterSceneNode() {
  if (IsVisible && isDebugDataVisible()) SceneManager->registerNodeForRendering(this);
  ISceneNode::OnRegisterSceneNode();
}

bool CIrrKlangSceneNode::startSound(const core::vector3df& p, bool looped) {
  if (SoundFileName.empty() || !engine) return false;
  // Started paused so the distances are in place before the first sample is heard.
  currentSound = engine->play3D(SoundFileName.c_str(), p, looped, true, true);
  if (!currentSound) return false;
  if (MinDistance > 0) currentSound->setMinDistance(MinDistance);
  if (MaxDistance > 0) currentSound->setMaxDistance(MaxDistance);
  currentSound->setIsPaused(false);
  return true;
}

// The position is updated before the mode is looked at, so a playing sound follows the node on
// every pass.
void CIrrKlangSceneNode::OnAnimate(u32 timeMs) {
  ISceneNode::OnAnimate(timeMs);
  const core::vector3df p = getAbsolutePosition();
  if (currentSound) currentSound->setPosition(p);

  switch (PlayMode) {
    case random:
      if (currentSound && currentSound->isFinished()) {
        currentSound->drop();
        currentSound = nullptr;
        // With the defaults 1000 and 5000 the gap is 4000, so the next play waits 1000 to 4999 ms
        // after the pass that saw the end; the floor of 2 keeps the modulo off zero and negative
        // gaps.
        s32 delta = MaxTimeMsInterval - MinTimeMsInterval;
        if (delta < 2) delta = 2;
        const s32 least = MinTimeMsInterval > 0 ? MinTimeMsInterval : 0;
        nextPlayTime = timeMs + static_cast<u32>(gameRand() % delta) + static_cast<u32>(least);
      } else if (!currentSound && (nextPlayTime == 0 || timeMs > nextPlayTime)) {
        startSound(p, false);  // a file that cannot be played is tried again next pass
      }
      break;
    case looping:
      // A looped sound only ends when something outside stopped it (all sounds stopped, say):
      // the node keeps its promise and starts it again.
      if (currentSound && currentSound->isFinished()) {
        currentSound->drop();
        currentSound = nullptr;
      }
      // Unlike random mode, a looping node whose file cannot be started gives up and falls to mode
      // nothing.
      if (!currentSound && !startSound(p, true)) stopPlaying();
      break;
    case play_once:
      if (playCount > 0) {
        if (currentSound && currentSound->isFinished()) {
          // Mode nothing makes the passes still run before the queued deletion do nothing.
          stopPlaying();
          // Deleting now would pull the node out from under the animation pass.
          if (DeleteWhenFinished) SceneManager->addToDeletionQueue(this);
        }
      } else if (startSound(p, false)) {
        ++playCount;
      } else {
        stopPlaying();  // silent from now on, and left in the scene
      }
      break;
    default:
      break;
  }
}

void CIrrKlangSceneNode::render() {
  video::IVideoDriver* driver = SceneManager->getVideoDriver();
  scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
  if (!driver || !camera) return;

  // A square of edge 5 facing the camera, as the engine's billboards do it.
  const core::vector3df pos = getAbsolutePosition();
  core::vector3df view = camera->getTarget() - camera->getAbsolutePosition();
  view.normalize();
  const core::vector3df up = camera->getUpVector();
  core::vector3df horizontal = up.crossProduct(view);
  // When up runs along the view the cross product is zero; for up (0, 1, 0) the swap gives (1, 0,
  // 0), which is at right angles to it.
  if (horizontal.getLength() == 0) horizontal.set(up.Y, up.X, up.Z);
  horizontal.normalize();
  horizontal *= 2.5f;
  core::vector3df vertical = horizontal.crossProduct(view);
  vertical.normalize();
  vertical *= 2.5f;

  const video::SColor colour(128, 255, 255, 255);
  const core::vector3df normal = -view;
  video::S3DVertex vertices[4] = {
      video::S3DVertex(pos + horizontal + vertical, normal, colour, core::vector2df(1, 1)),
      video::S3DVertex(pos + horizontal - vertical, normal, colour, core::vector2df(1, 0)),
      video::S3DVertex(pos - horizontal - vertical, normal, colour, core::vector2df(0, 0)),
      video::S3DVertex(pos - horizontal + vertical, normal, colour, core::vector2df(0, 1)),
  };
  // Two triangles, 0-2-1 and 0-3-2, cover the square.
  const u16 indices[6] = {0, 2, 1, 0, 3, 2};

  video::SMaterial material;
  material.Lighting = false;
  material.MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
  material.setTexture(0, driver->getTexture("textures/editor_defaults/default_sound.png"));
  driver->setMaterial(material);
  // The corners are already world positions, so no further transform may apply.
  driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
  driver->drawIndexedTriangleList(vertices, 4, indices, 2);
}

// Null arguments keep the node's own parent and manager. The playing sound and playCount are not
// copied, so the copy starts its own sound on its first pass.
scene::ISceneNode* CIrrKlangSceneNode::clone(scene::ISceneNode* newParent, scene::ISceneManager* newManager) {
  if (!newParent) newParent = Parent;
  if (!newManager) newManager = SceneManager;
  CIrrKlangSceneNode* copy = new CIrrKlangSceneNode(engine, newParent, newManager, ID);
  copy->cloneMembers(this, newManager);
  copy->SoundFileName = SoundFileName;
  copy->MinDistance = MinDistance;
  copy->MaxDistance = MaxDistance;
  copy->boundingBox = boundingBox;
  copy->PlayMode = PlayMode;
  copy->nextPlayTime = nextPlayTime;
  copy->DeleteWhenFinished = DeleteWhenFinished;
  copy->MaxTimeMsInterval = MaxTimeMsInterval;
  copy->MinTimeMsInterval = MinTimeMsInterval;
  // As with the engine's own nodes: the parent holds the copy, the caller gets no reference.
  if (newParent) copy->drop();
  return copy;
}

void CIrrKlangSceneNode::serializeAttributes(io::IAttributes* out,
                                             io::SAttributeReadWriteOptions* options) const {
  ISceneNode::serializeAttributes(out, options);
  if (options && (options->Flags & io::EARWF_FOR_EDITOR) && engine) {
    // Editors offer the sounds loaded so far, a blank, and an entry that asks for a file.
    std::vector<std::string> names;
    for (int i = 0; i < engine->getSoundSourceCount(); ++i) names.push_back(engine->getSoundSourceName(i));
    names.push_back("");
    names.push_back("<select>");
    // The pointers point into names, which must stay unchanged until addEnum has read them.
    std::vector<const char*> literals;
    for (const std::string& name : names) literals.push_back(name.c_str());
    literals.push_back(nullptr);
    out->addEnum("SoundFileName", SoundFileName.c_str(), literals.data());
  } else {
    out->addString("SoundFileName", SoundFileName.c_str());
  }
  // A mode outside the known four is written as nothing, so playModeNames is never read past its
  // end.
  const s32 mode = PlayMode >= nothing && PlayMode <= play_once ? PlayMode : nothing;
  out->addEnum("PlayMode", playModeNames[mode], playModeNames);
  out->addFloat("MinDistance", MinDistance);
  out->addFloat("MaxDistance", MaxDistance);
  // Interval and deletion settings are written only for the mode that uses them; reading keeps the
  // current values when they are absent.
  if (PlayMode == random) {
    out->addInt("MinTimeMsInterval", MinTimeMsInterval);
    out->addInt("MaxTimeMsInterval", MaxTimeMsInterval);
  } else if (PlayMode == play_once) {
    out->addBool("DeleteWhenFinished", DeleteWhenFinished);
  }
}

void CIrrKlangSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options) {
  // The engine's node state comes with full attribute sets (a saved scene, an editor); a set
  // of only the sound's own values must not reset the node's place or hide it.
  if (in->existsAttribute("Position")) ISceneNode::deserializeAttributes(in, options);

  // Each value missing from the set keeps its current one.
  core::stringc newFile = SoundFileName;
  if (in->existsAttribute("SoundFileName")) newFile = in->getAttributeAsString("SoundFileName");
  s32 newMode = in->getAttributeAsEnumeration("PlayMode", playModeNames);
  if (newMode < 0) newMode = PlayMode;  // missing, or not a mode this node knows
  f32 min = MinDistance, max = MaxDistance;
  if (in->existsAttribute("MinDistance")) min = in->getAttributeAsFloat("MinDistance");
  if (in->existsAttribute("MaxDistance")) max = in->getAttributeAsFloat("MaxDistance");
  // Through setDistances, so a sound already playing takes the new distances at once.
  setDistances(min, max);
  if (in->existsAttribute("DeleteWhenFinished"))
    DeleteWhenFinished = in->getAttributeAsBool("DeleteWhenFinished");
  if (in->existsAttribute("MinTimeMsInterval"))
    MinTimeMsInterval = in->getAttributeAsInt("MinTimeMsInterval");
  if (in->existsAttribute("MaxTimeMsInterval"))
    MaxTimeMsInterval = in->getAttributeAsInt("MaxTimeMsInterval");

  // Only a changed mode or file stops the sound; with the same ones it plays on. The cleared
  // nextPlayTime and playCount make the next pass start the new file at once.
  if (newMode != PlayMode || newFile != SoundFileName) {
    stopPlaying();
    nextPlayTime = 0;
    PlayMode = newMode;
  }
  SoundFileName = newFile;
}
