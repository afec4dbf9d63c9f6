#pragma once

#include "game/Game.h"

/// What the equipment windows ask about the player's pieces, and do with them.
namespace game::equip {

int LevelOf(int id);
/// "+3", and nothing at level 0.
std::string LevelText(int level);
/// For the hero whom the hero panel shows.
float PowerOf(int id);
/// The copies beyond the piece itself.
int SpareCopies(int id);
/// The spare copies that the next level takes; none for a piece that has no levels.
std::optional<int> LevelUpCost(int id);
bool CanLevelUp(int id);
/// Whether the next id is a better piece for the same slot.
bool HasNextStage(int id);
bool HasStrongerSpare(const std::string& slot, float power);

/// The number of the hero whom the hero panel shows.
int ViewedHero();
/// Puts the piece on that hero, in place of what the slot held.
void PutOn(int id);
/// Draws the hero views and the open backpack again.
void RefreshViews();

}  // namespace game::equip
