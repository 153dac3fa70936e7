#pragma once

namespace kestrow {

class Hand;

/// What a careful player does in the hall between battles. Each chore looks for one thing to do, does it by touch
/// and answers true; it answers false once there is nothing left. What a touch opens (a reward, a chest's reveal) is
/// left on the screen for the autoplayer to answer. A chore throws `Hand::Interrupted` when a tutorial or a pop-up
/// takes the screen over.
using Chore = bool (*)(Hand& hand);

/// The stage chests on the chapter cards, doubled by a video, and the arrows to the cards that have some.
bool OpenStageChest(Hand& hand);
/// The parcel that drops into the hall now and then.
bool CatchAirDrop(Hand& hand);
/// The daily, weekly and monthly tasks that are done, and the day's box.
bool ClaimTask(Hand& hand);
/// Once a visit, on the Patrol tab: the income with a quick reward, a level-up that is due, and one fight with the
/// patrolled stage's boss.
bool TendPatrol(Hand& hand);
/// An energy video from the top bar's energy, while the day's videos last and another pack fits under the ceiling.
bool WatchForEnergy(Hand& hand);
/// A talent that shows it can be learnt, the assault tree first.
bool LearnTalent(Hand& hand);
/// The shop's free diamonds, its free and video chests, the diamond chest and a gear offer that beats what is worn
/// when the player can pay for them, and the wheel's video draws.
bool Shop(Hand& hand);

/// From the chapter tab, into a battle of an event that is open today and has a free play left. False, with the
/// windows closed again, when there is none.
bool StartEventBattle(Hand& hand);

/// Whether the hall's tab on that toggle ("ShopToggle") can be opened.
bool IsTabOpen(Hand& hand, const char* toggle);
/// Shows the tab on that toggle, unless it shows already.
void OpenTab(Hand& hand, const char* toggle);

}  // namespace kestrow
