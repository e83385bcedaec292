#pragma once

#include <irrlicht.h>

namespace sound {
class SoundEngine;
}

/// Lets the scene manager make sound nodes by type ('ikng') or name ("irrKlangSceneNode"),
/// for scenes loaded from files and for editors. New nodes play through the factory's engine,
/// which is not owned and must outlive every node the factory makes play.
class CIrrKlangSceneNodeFactory : public irr::scene::ISceneNodeFactory {
 public:
  /// The manager is not grabbed: it owns the factory once the factory is registered.
  CIrrKlangSceneNodeFactory(irr::scene::ISceneManager* mgr, sound::SoundEngine* engine);

  irr::scene::ISceneNode* addSceneNode(irr::scene::ESCENE_NODE_TYPE type,
                                       irr::scene::ISceneNode* parent = 0) override;
  irr::scene::ISceneNode* addSceneNode(const irr::c8* typeName, irr::scene::ISceneNode* parent = 0) override;
  irr::u32 getCreatableSceneNodeTypeCount() const override { return 1; }
  irr::scene::ESCENE_NODE_TYPE getCreateableSceneNodeType(irr::u32 idx) const override;
  const irr::c8* getCreateableSceneNodeTypeName(irr::u32 idx) const override;
  const irr::c8* getCreateableSceneNodeTypeName(irr::scene::ESCENE_NODE_TYPE type) const override;

 private:
  irr::scene::ISceneManager* manager;
  sound::SoundEngine* engine;
};

/// Registers a sound-node factory with the scene manager (which keeps it).
void registerSoundNodeFactory(irr::scene::ISceneManager* mgr, sound::SoundEngine* engine);
