// The positional sound node on the silent engine, driven by a set device clock: its modes,
// its attributes, its copies, its factory, and GameNode::playSound.
#include "effects/sound_scene_node.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include "effects/sound_scene_node_factory.h"
#include "objects/game_node.h"
#include "shell/game_random.h"
#include "sound/sound_engine.h"
#include "tests/effects/effects_fixture.h"
#include "tests/support/tone_file.h"

namespace {

using irr::u32;

// SetUp writes a 0.05 s tone to Snd/Tick.wav in the scratch folder. Tests load it by that relative
// name, and several waits below are timed against its length.
class SoundNode : public EffectsWorld {
 protected:
  void SetUp() override {
    mkdir((world.path() + "/Snd").c_str(), 0755);
    ASSERT_TRUE(writeTone(world.path() + "/Snd/Tick.wav", 0.05));
  }
  /// A node of our own under the scene root (the root holds it).
  static CIrrKlangSceneNode* makeNode() {
    // After drop, the root holds the only reference, so remove() frees the node and the pointer
    // must not be used afterwards. ID 7 is checked by the defaults and clone tests.
    CIrrKlangSceneNode* node =
        new CIrrKlangSceneNode(game.soundEngine, game.sceneManager->getRootSceneNode(), game.sceneManager, 7);
    node->drop();
    return node;
  }
  /// Animation passes 10 ms of clock apart (and 10 ms of real time, which the sounds run on)
  /// until the condition holds or two seconds have passed; the clock time it held at.
  template <typename Condition>
  u32 animateUntil(u32 from, Condition done) {
    // Each pass first sleeps 10 ms of real time, then moves the set clock 10 ms, because sounds
    // finish on real time while the node reads the set clock. 200 passes bound the wait at two
    // seconds.
    u32 now = from;
    for (int i = 0; i < 200 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      now += 10;
      animateAt(now);
    }
    return now;
  }
  // Compares addresses only, so it can ask after a node that has left the scene but is still held
  // elsewhere.
  static bool inScene(const CIrrKlangSceneNode* node) {
    for (CIrrKlangSceneNode* n : soundNodes())
      if (n == node) return true;
    return false;
  }
};

// A fresh node plays randomly every 1000 to 5000 ms with min distance 20 and max -1, and has no
// file; setting a null file name leaves the name empty.
TEST_F(SoundNode, StartsWithTheDefaults) {
  CIrrKlangSceneNode* node = makeNode();
  EXPECT_EQ(node->getType(), static_cast<irr::scene::ESCENE_NODE_TYPE>(0x676E6B69));
  EXPECT_STREQ(node->fileName(), "");
  EXPECT_FLOAT_EQ(node->minDistance(), 20);
  EXPECT_FLOAT_EQ(node->maxDistance(), -1);
  EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::random);
  EXPECT_EQ(node->minTimeMsInterval(), 1000);
  EXPECT_EQ(node->maxTimeMsInterval(), 5000);
  EXPECT_FALSE(node->deleteWhenFinished());
  EXPECT_EQ(node->getID(), 7);
  EXPECT_EQ(node->getPosition(), irr::core::vector3df(0, 0, 0));
  EXPECT_EQ(node->getScale(), irr::core::vector3df(1, 1, 1));
  node->setFileName(nullptr);
  EXPECT_STREQ(node->fileName(), "");
}

// playSound makes a play-once, delete-when-finished node at the source's position with the given
// distances, held only by the scene. The grab keeps it alive past its removal so its end state can
// be checked. The sound starts at the first pass and the node does not follow the source. Once the
// tone ends, a later pass takes the node out and clears its mode and sound.
TEST_F(SoundNode, PlaySoundPlaysOnceAtTheNodeThenLeavesTheSceneAndIsFreed) {
  GameNode source;
  source.position = Vec3d(1, 2, -3);
  source.playSound("Snd/Tick.wav", 10, 30);
  ASSERT_EQ(soundNodes().size(), 1u);
  CIrrKlangSceneNode* node = soundNodes()[0];
  EXPECT_EQ(node->getReferenceCount(), 1) << "only the scene holds it";
  node->grab();  // to watch it after the scene lets go
  EXPECT_EQ(node->getPosition(), irr::core::vector3df(1, 2, -3));
  EXPECT_FLOAT_EQ(node->minDistance(), 10);
  EXPECT_FLOAT_EQ(node->maxDistance(), 30);
  EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::play_once);
  EXPECT_TRUE(node->deleteWhenFinished());
  EXPECT_EQ(node->sound(), nullptr) << "nothing plays before the scene's animation pass";

  animateAt(1000);
  ASSERT_NE(node->sound(), nullptr);
  EXPECT_TRUE(game.soundEngine->isCurrentlyPlaying("Snd/Tick.wav"));
  source.position = Vec3d(50, 0, 0);
  animateAt(1001);
  EXPECT_EQ(node->getPosition(), irr::core::vector3df(1, 2, -3)) << "the sound stays where it was made";
  EXPECT_TRUE(inScene(node));

  animateUntil(1001, [&] { return !inScene(node); });
  EXPECT_FALSE(inScene(node));
  EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::nothing);
  EXPECT_EQ(node->sound(), nullptr);
  EXPECT_EQ(node->getReferenceCount(), 1) << "ours is the last reference: freed when dropped";
  node->drop();
}

// A missing or empty file drops the node to the nothing mode at the first pass. Although playSound
// asked for deletion when finished, nine more passes leave the node in the scene, so the test
// removes it.
TEST_F(SoundNode, AFileThatCannotPlayLeavesTheNodeSilentInTheScene) {
  const char* files[] = {"Snd/Missing.wav", ""};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    GameNode source;
    source.playSound(file, 10, 30);
    ASSERT_FALSE(soundNodes().empty());
    CIrrKlangSceneNode* node = soundNodes().back();
    animateAt(2000);
    EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::nothing);
    EXPECT_EQ(node->sound(), nullptr);
    for (u32 t = 2010; t < 2100; t += 10) animateAt(t);
    EXPECT_TRUE(inScene(node)) << "never deleted by itself";
    EXPECT_EQ(node->sound(), nullptr);
    node->remove();
  }
}

// A loop with a missing file also ends in the nothing mode at the first pass.
TEST_F(SoundNode, LoopingWithoutAFileFallsSilent) {
  CIrrKlangSceneNode* node = makeNode();
  node->setFileName("Snd/Missing.wav");
  node->playLooped();
  animateAt(100);
  EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::nothing);
}

// The spread is 500 for 300..800 and 2 when max does not exceed min. At the 6000 pass the node
// schedules 6000 + min + r % spread, for example 6300 + r % 500 for 300..800. It plays again only
// at a pass strictly after that time.
TEST_F(SoundNode, RandomModeWaitsItsIntervalAfterEachPlay) {
  const struct {
    int min, max;
    int spread;  ///< the pause is min + rand() mod spread
  } cases[] = {{1000, 1000, 2}, {300, 800, 500}, {1000, 999, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    CIrrKlangSceneNode* node = makeNode();
    node->setFileName("Snd/Tick.wav");
    node->playRandomly(c.min, c.max);
    animateAt(5000);
    ASSERT_NE(node->sound(), nullptr) << "the first play starts at once";

    // Wait for the end of the play on the real clock, then one pass at a known time.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // Seeding, drawing and reseeding makes the node's own draw at the 6000 pass equal r, so the
    // expected time is known in advance.
    gameSeed(99);
    const int r = gameRand();
    gameSeed(99);
    animateAt(6000);
    EXPECT_EQ(node->sound(), nullptr);
    const u32 expected = 6000 + c.min + r % c.spread;
    EXPECT_EQ(node->nextPlay(), expected);

    animateAt(expected);
    EXPECT_EQ(node->sound(), nullptr) << "not before its time has passed";
    animateAt(expected + 1);
    ASSERT_NE(node->sound(), nullptr);
    EXPECT_FALSE(node->sound()->isFinished()) << "a fresh play";
    node->remove();
  }
}

// A looped sound keeps the same Sound object after the tone's length has passed. When
// stopAllSounds ends it from outside, the next pass starts a new one and keeps the looping mode.
// stopPlaying instead clears both the sound and the mode, and later passes do not restart it.
TEST_F(SoundNode, LoopingKeepsOneSoundAndStartsAgainWhenStoppedFromOutside) {
  CIrrKlangSceneNode* node = makeNode();
  node->setFileName("Snd/Tick.wav");
  node->playLooped();
  animateAt(100);
  sound::Sound* playing = node->sound();
  ASSERT_NE(playing, nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(120));  // longer than the file
  animateAt(200);
  EXPECT_EQ(node->sound(), playing) << "a looped sound goes on";
  EXPECT_FALSE(playing->isFinished());

  game.soundEngine->stopAllSounds();
  animateAt(300);
  ASSERT_NE(node->sound(), nullptr);
  EXPECT_FALSE(node->sound()->isFinished()) << "started again";
  EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::looping);

  node->stopPlaying();
  EXPECT_EQ(node->sound(), nullptr);
  EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::nothing);
  animateAt(400);
  EXPECT_EQ(node->sound(), nullptr);
}

// Each case sets one mode on a node with a file, distances and a position, then writes it out. The
// interval pair appears only in random mode and DeleteWhenFinished only in play-once. A second
// node read from that set must match, mode-specific values included.
TEST_F(SoundNode, AttributesGoRoundTripForEveryMode) {
  irr::io::IFileSystem* files = game.device->getFileSystem();
  const struct {
    std::function<void(CIrrKlangSceneNode&)> set;
    std::vector<const char*> present, absent;
  } cases[] = {
      {[](CIrrKlangSceneNode& n) { n.stopPlaying(); }, {}, {"MinTimeMsInterval", "DeleteWhenFinished"}},
      {[](CIrrKlangSceneNode& n) { n.playRandomly(250, 750); },
       {"MinTimeMsInterval", "MaxTimeMsInterval"},
       {"DeleteWhenFinished"}},
      {[](CIrrKlangSceneNode& n) { n.playLooped(); }, {}, {"MinTimeMsInterval", "DeleteWhenFinished"}},
      {[](CIrrKlangSceneNode& n) { n.playOnce(true); }, {"DeleteWhenFinished"}, {"MinTimeMsInterval"}},
  };
  for (const auto& c : cases) {
    CIrrKlangSceneNode* original = makeNode();
    original->setFileName("Snd/Tick.wav");
    original->setDistances(2.5f, 40);
    original->setPosition(irr::core::vector3df(3, -4, 5));
    c.set(*original);
    SCOPED_TRACE(CIrrKlangSceneNode::playModeNames[original->playMode()]);

    // The attribute set starts with one reference and is dropped once the copy has read it.
    irr::io::IAttributes* attributes = files->createEmptyAttributes(game.videoDriver);
    original->serializeAttributes(attributes);
    EXPECT_STREQ(attributes->getAttributeAsString("SoundFileName").c_str(), "Snd/Tick.wav");
    EXPECT_STREQ(attributes->getAttributeAsString("PlayMode").c_str(),
                 CIrrKlangSceneNode::playModeNames[original->playMode()]);
    for (const char* name : c.present) EXPECT_TRUE(attributes->existsAttribute(name)) << name;
    for (const char* name : c.absent) EXPECT_FALSE(attributes->existsAttribute(name)) << name;

    CIrrKlangSceneNode* copy = makeNode();
    copy->deserializeAttributes(attributes);
    attributes->drop();
    EXPECT_STREQ(copy->fileName(), "Snd/Tick.wav");
    EXPECT_EQ(copy->playMode(), original->playMode());
    EXPECT_FLOAT_EQ(copy->minDistance(), 2.5f);
    EXPECT_FLOAT_EQ(copy->maxDistance(), 40);
    EXPECT_EQ(copy->getPosition(), irr::core::vector3df(3, -4, 5));
    if (original->playMode() == CIrrKlangSceneNode::random) {
      EXPECT_EQ(copy->minTimeMsInterval(), 250);
      EXPECT_EQ(copy->maxTimeMsInterval(), 750);
    }
    if (original->playMode() == CIrrKlangSceneNode::play_once) {
      EXPECT_TRUE(copy->deleteWhenFinished());
    }
    original->remove();
    copy->remove();
  }
}

// With the editor flag, SoundFileName is written as an enum whose literals are every loaded source
// name in the engine's order, then an empty name and "<select>". The list therefore holds sources
// + 2 entries and includes Snd/Tick.wav.
TEST_F(SoundNode, EditorsChooseTheFileAmongTheLoadedSounds) {
  CIrrKlangSceneNode* node = makeNode();
  node->setFileName("Snd/Tick.wav");
  node->playOnce(false);
  animateAt(100);  // loads the file into the engine
  irr::io::IAttributes* attributes = game.device->getFileSystem()->createEmptyAttributes(game.videoDriver);
  irr::io::SAttributeReadWriteOptions forEditor;
  forEditor.Flags = irr::io::EARWF_FOR_EDITOR;
  node->serializeAttributes(attributes, &forEditor);
  EXPECT_EQ(attributes->getAttributeType("SoundFileName"), irr::io::EAT_ENUM);
  EXPECT_STREQ(attributes->getAttributeAsString("SoundFileName").c_str(), "Snd/Tick.wav");
  irr::core::array<irr::core::stringc> literals;
  attributes->getAttributeEnumerationLiteralsOfEnumeration("SoundFileName", literals);
  const int sources = game.soundEngine->getSoundSourceCount();
  ASSERT_EQ(literals.size(), static_cast<u32>(sources + 2));
  for (int i = 0; i < sources; ++i)
    EXPECT_STREQ(literals[i].c_str(), game.soundEngine->getSoundSourceName(i).c_str());
  EXPECT_STREQ(literals[sources].c_str(), "");
  EXPECT_STREQ(literals[sources + 1].c_str(), "<select>");
  bool listed = false;
  for (int i = 0; i < sources; ++i)
    listed = listed || game.soundEngine->getSoundSourceName(i) == "Snd/Tick.wav";
  EXPECT_TRUE(listed);
  attributes->drop();
}

// A set carrying only an unknown PlayMode changes nothing: the loop goes on and absent values,
// such as min distance 20, keep theirs. Adding a new file name to the same set stops the sound and
// takes the new name, while the unknown mode still leaves looping in place.
TEST_F(SoundNode, ANewFileOrModeStopsTheSoundAndAnUnknownModeIsIgnored) {
  CIrrKlangSceneNode* node = makeNode();
  node->setFileName("Snd/Tick.wav");
  node->playLooped();
  animateAt(100);
  ASSERT_NE(node->sound(), nullptr);
  irr::io::IAttributes* attributes = game.device->getFileSystem()->createEmptyAttributes(game.videoDriver);
  attributes->addString("PlayMode", "loud");  // not a mode
  node->deserializeAttributes(attributes);
  EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::looping);
  EXPECT_NE(node->sound(), nullptr) << "nothing changed, so the sound goes on";
  EXPECT_FLOAT_EQ(node->minDistance(), 20) << "values the set does not carry stay";

  attributes->addString("SoundFileName", "Snd/Other.wav");
  node->deserializeAttributes(attributes);
  EXPECT_EQ(node->sound(), nullptr);
  EXPECT_STREQ(node->fileName(), "Snd/Other.wav");
  EXPECT_EQ(node->playMode(), CIrrKlangSceneNode::looping);
  attributes->drop();
}

// clone puts the copy under the original's parent, which holds its only reference. It copies the
// file, distances, random interval, ID, name, position and bounding box.
TEST_F(SoundNode, CloneCopiesTheSoundSettingsAndTheNode) {
  CIrrKlangSceneNode* node = makeNode();
  node->setFileName("Snd/Tick.wav");
  node->setDistances(4, 12);
  node->playRandomly(20, 60);
  node->setPosition(irr::core::vector3df(1, 1, 2));
  node->setName("bird");
  const size_t before = soundNodes().size();
  irr::scene::ISceneNode* made = node->clone();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(soundNodes().size(), before + 1) << "the copy joins the original's parent";
  EXPECT_EQ(made->getReferenceCount(), 1);
  ASSERT_EQ(made->getType(), CIrrKlangSceneNode::typeId);
  CIrrKlangSceneNode* copy = static_cast<CIrrKlangSceneNode*>(made);
  EXPECT_STREQ(copy->fileName(), "Snd/Tick.wav");
  EXPECT_FLOAT_EQ(copy->minDistance(), 4);
  EXPECT_FLOAT_EQ(copy->maxDistance(), 12);
  EXPECT_EQ(copy->playMode(), CIrrKlangSceneNode::random);
  EXPECT_EQ(copy->minTimeMsInterval(), 20);
  EXPECT_EQ(copy->maxTimeMsInterval(), 60);
  EXPECT_EQ(copy->getID(), 7);
  EXPECT_STREQ(copy->getName(), "bird");
  EXPECT_EQ(copy->getPosition(), irr::core::vector3df(1, 1, 2));
  EXPECT_EQ(copy->getBoundingBox(), node->getBoundingBox());
  EXPECT_EQ(copy->sound(), nullptr) << "a copy starts its own sound";
}

// The camera at z = -20 faces the stopped node at the origin. EDS_BBOX adds two triangles (one
// quad) to the frame's count, and hiding the node takes them away again.
TEST_F(SoundNode, TheEditorIconIsDrawnOnlyWithDebugDataVisible) {
  irr::scene::ICameraSceneNode* camera = game.cameraRig.camera;
  camera->setPosition(irr::core::vector3df(0, 0, -20));
  camera->updateAbsolutePosition();
  camera->setTarget(irr::core::vector3df(0, 0, 0));
  CIrrKlangSceneNode* node = makeNode();
  node->stopPlaying();
  auto trianglesDrawn = [] {
    game.videoDriver->beginScene(true, true, irr::video::SColor(255, 0, 0, 0));
    game.sceneManager->drawAll();
    game.videoDriver->endScene();
    return game.videoDriver->getPrimitiveCountDrawn(0);
  };
  const u32 plain = trianglesDrawn();
  node->setDebugDataVisible(irr::scene::EDS_BBOX);
  EXPECT_EQ(trianglesDrawn(), plain + 2);
  node->setVisible(false);
  EXPECT_EQ(trianglesDrawn(), plain);
}

// The factory knows one type: index 0 and its type id give the name, while any other index or type
// gives ESNT_UNKNOWN or null. Creating by name needs an exact, case-sensitive match and puts the
// node under the root, where it stays until the fixture's destructor removes it. With a parent,
// the child hangs there, held only by it, and goes when the parent is removed.
TEST_F(SoundNode, TheFactoryAnswersForItsOneType) {
  CIrrKlangSceneNodeFactory factory(game.sceneManager, game.soundEngine);
  const auto ikng = CIrrKlangSceneNode::typeId;
  const auto unknown = irr::scene::ESNT_UNKNOWN;
  EXPECT_EQ(factory.getCreatableSceneNodeTypeCount(), 1u);
  EXPECT_EQ(factory.getCreateableSceneNodeType(0), ikng);
  EXPECT_EQ(factory.getCreateableSceneNodeType(1), unknown);
  EXPECT_EQ(unknown, static_cast<irr::scene::ESCENE_NODE_TYPE>(MAKE_IRR_ID('u', 'n', 'k', 'n')));
  EXPECT_STREQ(factory.getCreateableSceneNodeTypeName(0u), "irrKlangSceneNode");
  EXPECT_EQ(factory.getCreateableSceneNodeTypeName(1u), nullptr);
  EXPECT_STREQ(factory.getCreateableSceneNodeTypeName(ikng), "irrKlangSceneNode");
  EXPECT_EQ(factory.getCreateableSceneNodeTypeName(irr::scene::ESNT_CUBE), nullptr);

  const struct {
    const char* name;
    bool makes;
  } names[] = {{"irrKlangSceneNode", true},
               {"irrklangscenenode", false},
               {"cube", false},
               {"", false},
               {nullptr, false}};
  for (const auto& n : names) {
    const size_t before = soundNodes().size();
    irr::scene::ISceneNode* made = factory.addSceneNode(n.name);
    EXPECT_EQ(made != nullptr, n.makes) << (n.name ? n.name : "null");
    EXPECT_EQ(soundNodes().size(), before + (n.makes ? 1 : 0));
  }
  EXPECT_EQ(factory.addSceneNode(irr::scene::ESNT_CUBE), nullptr);
  EXPECT_EQ(factory.addSceneNode(unknown), nullptr);

  irr::scene::ISceneNode* parent = game.sceneManager->addEmptySceneNode();
  irr::scene::ISceneNode* child = factory.addSceneNode(ikng, parent);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->getParent(), parent);
  EXPECT_EQ(child->getReferenceCount(), 1);
  parent->remove();
}

// The scene manager's own addSceneNode makes a sound node from the type name, so a factory for
// that type is known to the scene manager.
TEST_F(SoundNode, TheSceneManagerMakesSoundNodesByName) {
  const size_t before = soundNodes().size();
  irr::scene::ISceneNode* made = game.sceneManager->addSceneNode("irrKlangSceneNode");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getType(), CIrrKlangSceneNode::typeId);
  EXPECT_EQ(soundNodes().size(), before + 1);
}

}  // namespace
