// The effects' squares drawn together: each live square once, one call per texture, none left
// for the engine to draw a second time.
#include <gtest/gtest.h>

#include <string>

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
#include "tests/effects/effects_fixture.h"

namespace {

using EffectSquaresDrawing = EffectsWorld;

/// Triangles the null driver counted in one frame: the scene as the game draws it or, without
/// `withSquares`, as the engine alone draws it.
irr::u32 trianglesInAFrame(bool withSquares) {
  game.videoDriver->beginScene(true, true, irr::video::SColor(255, 0, 0, 0));
  if (withSquares)
    game.drawScene();
  else
    game.sceneManager->drawAll();
  game.videoDriver->endScene();
  return game.videoDriver->getPrimitiveCountDrawn();
}

TEST_F(EffectSquaresDrawing, EveryLiveSquareIsDrawnOnceInOneCallPerTexture) {
  const irr::u32 emptyScene = trianglesInAFrame(true);
  // Three textures, interleaved in the list as a burst leaves them (the scratch folder has no
  // pictures, so each kind gets a texture of its own here); a node of another kind in the list
  // has no square.
  irr::video::ITexture* textures[3];
  for (int t = 0; t < 3; ++t)
    textures[t] =
        game.videoDriver->addTexture(irr::core::dimension2du(4, 4), ("square " + std::to_string(t)).c_str());
  auto spawnWith = [](FXNode* effect, irr::video::ITexture* texture) {
    effect->billboard->setMaterialTexture(0, texture);
    spawnEffect(effect);
  };
  for (int i = 0; i < 3; ++i) {
    spawnWith(new FXExplosionNode(Vec3d(i, 0, -1), 4), textures[0]);
    spawnWith(new FXDustNode(Vec3d(0, i, -1), Vec3d(0, 0, 0)), textures[1]);
  }
  spawnWith(new FXBlastFlareNode(Vec3d(1, 1, -1)), textures[2]);
  ASSERT_EQ(game.effectNodes.add(new GameNode), 0);

  EXPECT_EQ(trianglesInAFrame(false), emptyScene) << "the engine drew an effect's billboard itself";
  EXPECT_EQ(trianglesInAFrame(true), emptyScene + 7 * 2) << "two triangles for each of the 7 squares";
  EXPECT_EQ(game.effectSquares.lastDrawCalls(), 3);
  game.effectNodes.deleteAll();
  for (irr::video::ITexture* texture : textures) game.videoDriver->removeTexture(texture);
}

TEST_F(EffectSquaresDrawing, NothingIsDrawnWithoutACameraOrWithoutEffects) {
  const irr::u32 emptyScene = trianglesInAFrame(true);
  EXPECT_EQ(game.effectSquares.lastDrawCalls(), 0);
  spawnEffect(new FXExplosionNode(Vec3d(0, 0, -1), 4));
  game.videoDriver->beginScene(true, true, irr::video::SColor(255, 0, 0, 0));
  game.sceneManager->drawAll();
  game.effectSquares.draw(game.videoDriver, nullptr, game.effectNodes);
  game.videoDriver->endScene();
  EXPECT_EQ(game.effectSquares.lastDrawCalls(), 0);
  EXPECT_EQ(game.videoDriver->getPrimitiveCountDrawn(), emptyScene);
}

}  // namespace
