#pragma once

#include <initializer_list>
#include <vector>

#include "tests/campaign/level_driver.h"

// Moves every level's driver makes: finding bodies, shoving one, duelling a gun, the flag.

bool isNamed(const GameNode* node, std::initializer_list<const char*> names);
/// The live bodies with one of the names, in the world's order.
std::vector<GameNode*> bodiesNamed(std::initializer_list<const char*> names);
/// The body nearest to a point (the first of equals), or null for none.
GameNode* nearestTo(LevelDriver::Point p, const std::vector<GameNode*>& nodes);
/// Gets behind a body and blasts it toward a point; true in the frame the blast goes.
bool shove(LevelDriver& d, GameNode* body, LevelDriver::Point target);
/// Stands `standoff` off a shell-firing enemy, faces it and edges to and fro, so its shells come
/// straight at the nose to be blown back.
void duelAtStandoff(LevelDriver& d, const GameNode* enemy, double standoff);
/// Drives six units straight away from a point (a burning dozer still rams until it blows up).
void runFrom(LevelDriver& d, LevelDriver::Point danger);
/// Waits 4.5 units beyond a killer on the line from a dozer, nose on the dozer, so that the
/// dozer's charge at the tank runs over the killer.
void waitBeyond(LevelDriver& d, const GameNode* dozer, const GameNode* killer);
/// A dozer's whole bait: away from it while it burns, blasts it back when it comes within five
/// units, and otherwise waits beyond the killer (if any) for its charge.
void meetDozer(LevelDriver& d, const GameNode* dozer, const GameNode* killer);
/// Once every enemy is gone: to the flag and into it.
void touchTheFlag(LevelDriver& d);
