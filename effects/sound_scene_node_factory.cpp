/*
 * Makes sound nodes for the scene manager when it asks by type id or by name. The name overload
 * maps the name to the id and the id overload does the work, so both build the same node playing
 * through the factory's engine. One type, at index 0, is all it offers. registerSoundNodeFactory
 * hands a new factory to the manager and lets go of its creation reference.
 */
#include "effects/sound_scene_node_factory.h"

#include <cstring>

#include "effects/sound_scene_node.h"

using namespace irr;

CIrrKlangSceneNodeFactory::CIrrKlangSceneNodeFactory(scene::ISceneManager* mgr, sound::SoundEngine* engine_)
    : manager(mgr), engine(engine_) {}

scene::ISceneNode* CIrrKlangSceneNodeFactory::addSceneNode(scene::ESCENE_NODE_TYPE type,
                                                           scene::ISceneNode* parent) {
  if (type != CIrrKlangSceneNode::typeId) return nullptr;
  if (!parent) parent = manager->getRootSceneNode();
  // New nodes take id -1; a loaded scene's attributes may set another afterwards.
  scene::ISceneNode* node = new CIrrKlangSceneNode(engine, parent, manager, -1);
  // The parent keeps the node; like the manager's own add calls, the caller gets no reference.
  node->drop();
  return node;
}

scene::ISceneNode* CIrrKlangSceneNodeFactory::addSceneNode(const c8* typeName, scene::ISceneNode* parent) {
  // A null or unknown name becomes ESNT_UNKNOWN, which the id overload answers with null.
  const bool ours = typeName && std::strcmp(typeName, CIrrKlangSceneNode::typeName) == 0;
  return addSceneNode(ours ? CIrrKlangSceneNode::typeId : scene::ESNT_UNKNOWN, parent);
}

scene::ESCENE_NODE_TYPE CIrrKlangSceneNodeFactory::getCreateableSceneNodeType(u32 idx) const {
  return idx == 0 ? CIrrKlangSceneNode::typeId : scene::ESNT_UNKNOWN;
}

const c8* CIrrKlangSceneNodeFactory::getCreateableSceneNodeTypeName(u32 idx) const {
  return idx == 0 ? CIrrKlangSceneNode::typeName : nullptr;
}

const c8* CIrrKlangSceneNodeFactory::getCreateableSceneNodeTypeName(scene::ESCENE_NODE_TYPE type) const {
  return type == CIrrKlangSceneNode::typeId ? CIrrKlangSceneNode::typeName : nullptr;
}

void registerSoundNodeFactory(scene::ISceneManager* mgr, sound::SoundEngine* engine) {
  CIrrKlangSceneNodeFactory* factory = new CIrrKlangSceneNodeFactory(mgr, engine);
  mgr->registerSceneNodeFactory(factory);
  factory->drop();  // the manager grabbed it
}
