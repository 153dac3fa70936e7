#pragma once

namespace kestrow::tour {

class Tour;

// The legs of the window tour, a feature's windows each. Each begins where the one before it has left the game.

/// From the consent to the hall, where the player is given a rich player's things.
void StartLeg(Tour& tour);
/// The hall as it opens, on its chapter tab.
void HallLeg(Tour& tour);
/// The sign-in, the rewards for time online, the stage chests and the skip offer.
void DailyLeg(Tour& tour);
/// The task lists, and the energy pack.
void TasksLeg(Tour& tour);
/// The card of a chapter that opens, and the talent tab.
void HallTabsLeg(Tour& tour);
/// The player's profile and what it leads to.
void AccountLeg(Tour& tour);
/// The gear tab and the windows of one piece.
void GearLeg(Tour& tour);
/// The collection, its levels and one family, the skin bonuses, the suits and the legend track.
void CollectionLeg(Tour& tour);
/// Composing and salvaging gear, and the warnings on the way.
void WorkbenchLeg(Tour& tour);
/// Rewards, notices, questions, toasts and the loading screens.
void MessagesLeg(Tour& tour);
/// The mail box and the notice board, empty and then with a server's list, and the get-stronger guide.
void MailLeg(Tour& tour);
/// The choice of the events, each event's window and the settlement of an event battle.
void EventsLeg(Tour& tour);
/// The idle income: what a claim pays, the offline greeting, the quick reward and the stage's rates.
void IdleLeg(Tour& tour);
/// The shop tab, a chest opened, the air drop and a chest's contents.
void ShopLeg(Tour& tour);
/// The luck-draw wheel in the shop, and the chances of its prizes.
void LuckDrawLeg(Tour& tour);
/// The pool of run skills, from the hall.
void SkillsLeg(Tour& tour);
/// A stage of the chapter: cover, aim, danger, loot and an event.
void FightLeg(Tour& tour);
/// The windows over a battle: talk, tutorial, trial weapons, revive, pause, skill picks and a skip's windows.
void BattleWindowsLeg(Tour& tour);
/// Leaving the battle: the level-up, the multiplier and the settlement.
void ResultsLeg(Tour& tour);

}  // namespace kestrow::tour
