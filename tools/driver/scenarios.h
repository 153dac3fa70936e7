#pragma once

namespace kestrow {

class Driver;
struct DriverOptions;

// Short cuts into the middle of the game, for tests, benchmarks and screenshots. The autoplayer takes none of them.

/// Makes the run start from the record of a player who has agreed to the terms, needs no tutorial, has heard every
/// chapter's story and has reached that stage, with the gear, gold and diamonds that a careful player has there and the
/// buttons that arriving at the chapters up to it has brought into the hall. A data folder that holds a record already
/// is left as it is.
/// Whether a veteran brings the gold and diamonds of his chapter, or nothing, for a test that counts from zero.
enum class VeteranPurse { OfHisChapter, Empty };

/// Whether a veteran of the highway keeps a recruit's gear, on which the battles of the tests count, or wears what a
/// careful player has gathered by then. From the harbour on every veteran wears his chapter's outfit.
enum class VeteranGear { Recruit, OfHisRoad };

void StartAsVeteran(DriverOptions& options, int stageId = 1001001, VeteranPurse purse = VeteranPurse::OfHisChapter,
                    VeteranGear gear = VeteranGear::Recruit);

/// Where a veteran who is to fight that stage has come to: the first stage of its chapter, if that chapter has gear of
/// its own for veterans, or else `otherwise`.
int VeteranStageFor(int stageId, int otherwise);

/// From the start screen to the hall, for a veteran.
void EnterHall(Driver& driver);

/// From the start screen or the hall to the moment when that stage has begun. It costs no energy.
void EnterStage(Driver& driver, int chapterId, int step);

/// Gives the soldier of the running stage the skills that his chapter's earlier stages would have offered on the way,
/// each dealt by the run's own offer and taken as the autoplayer takes it: the recommended card, and no second one
/// behind a video. No player reaches a later stage without them.
void TakeSkillsOfEarlierStages();

}  // namespace kestrow
