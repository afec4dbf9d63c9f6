#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

/// A1001 coins, A1002 diamonds, A1003 violet chest, A1004 card bag, A1005 lantern, A1006 gold chest,
/// A1007 superior card bag, A1008 war soul, A1009 life, A1010 to A1012 skill stones, A1013 double-coin card,
/// A1014 star lantern.
NAMED_ENUM(ItemKey, A1001, A1002, A1003, A1004, A1005, A1006, A1007, A1008, A1009, A1010, A1011, A1012, A1013, A1014);

/// The name, icon, price and record key of each kind of goods.
KEYED_CONFIG_TABLE(Item, ID, Name, Icon, Quality, Price, UserKey, Info);

/// Everyone owns A0; the server-merge activity awards A6.
NAMED_ENUM(TitleKey, A0, A1, A2, A3, A4, A5, A6);

/// The titles that a player can wear.
KEYED_CONFIG_TABLE(Title, ID, Name, Icon, Type);

/// The lobby functions that open with the player level.
NAMED_ENUM(MenuKey, Hero, Shop, Activity, SkillUp, BattlePk, LuckDraw, SignIn, StageGift, DayGift, ZhuHouLing, DayTask,
           GrowthGift, Welfare, Newbie, Rank, Defence, Center);

/// The name, icon and unlock level of each lobby function.
KEYED_CONFIG_TABLE(Menu, ID, Name, Icon, UnLockLevel);

/// The tier, first star and one-time reward of each player level.
CONFIG_TABLE(ConfigLevelG, NumberedRows(1, 100), id, level, RealLevel, Score, Rank, LevelIcon, GemNum, ItemID, Type,
             Num, FunName, FunIcon);

/// The milestones that war souls buy; the last one repeats.
CONFIG_TABLE(ZhanHun, NumberedRows(1, 37), ID, District, RewardId, RewardNum);

}  // namespace game
