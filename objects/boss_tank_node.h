#pragma once

#include "objects/ai_node.h"

/// The general's own tank, the last enemy: slow, with shells and a twin chain gun, and three
/// lives. Losing one calls in reinforcements at fixed places of its arena and raises an
/// electric shield for a while (16 s, then 24 s); on the last life it is wrecked like any
/// vehicle. The general rides on top.
class EnemyBossTankNode : public AINode {
 public:
  explicit EnemyBossTankNode(const NodeArguments& args);
  int stepUpdate(double dt) override;
  /// The shield's shock; the boss makes no bounce sound.
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override;

  bool gunSide = false;   ///< which side the next chain-gun shot leaves from
  double chainTimer = 0;  ///< the chain gun's own reload; runs down 2.5 per time unit
  int lives = 3;
  double smokeTimer = 150;
  bool shielded = false;
  int spawnStage = 0;      ///< reinforcement waves already called
  double shieldTimer = 0;  ///< time the shield stays up

 private:
  void think(double dt);
  void fireChainGunOnItsOwnTimer();
  void loseLife();
  void smoke(double dt);
  void callReinforcements();
  void holdShield(double dt);
};
