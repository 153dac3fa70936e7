#pragma once

namespace kestrow {

class Hand;

/// What a careful player does in the hall between battles. Each chore looks for one thing to do, does it by touch
/// and answers true; it answers false once there is nothing left. What a touch opens (a reward, a chest's reveal) is
/// left on the screen for the autoplayer to answer. A chore throws `Hand::Interrupted` when a tutorial or a pop-up
/// takes the screen over. `turn` counts from 0 the times that the chore has been taken up since the last battle.
using Chore = bool (*)(Hand& hand, int turn);

/// The stage chests on the chapter cards, doubled by a video, and the arrows to the cards that have some.
bool OpenStageChest(Hand& hand, int turn);
/// The parcel that drops into the hall now and then.
bool CatchAirDrop(Hand& hand, int turn);
/// The daily, weekly and monthly tasks that are done, and the day's box.
bool ClaimTask(Hand& hand, int turn);
/// Once a visit, on the Patrol tab: the income, a level-up that is due, and one fight with the patrolled stage's boss.
bool TendPatrol(Hand& hand, int turn);
/// The cheapest talent that shows it can be learnt.
bool LearnTalent(Hand& hand, int turn);
/// The shop's free diamonds, its free and video chests, the wheel's video draws, and a gear offer that beats what is
/// worn when the player can pay for it.
bool Shop(Hand& hand, int turn);

/// From the chapter tab, into a battle of an event that is open today and has a free play left. False, with the
/// windows closed again, when there is none.
bool StartEventBattle(Hand& hand);

/// Whether the hall's tab on that toggle ("ShopToggle") can be opened.
bool IsTabOpen(Hand& hand, const char* toggle);
/// Shows the tab on that toggle, unless it shows already.
void OpenTab(Hand& hand, const char* toggle);

}  // namespace kestrow
