# Read by ctest once the tests are listed. The longest tests start first, so that a run does not end waiting on one of
# them alone; ctest learns every test's time from the runs in a build folder, and these are its guesses for the first.
# Seconds under the sanitizers on a busy machine. A name that no test has any longer is passed over.
foreach(
  entry IN
  ITEMS "Journey.FromAFreshFolderThroughTheFifthChapter=550"
        "SkillsTest.SpecialRoundsReachMoreEnemiesOrTheSameMoreOften=300"
        "LateRecord.WithoutAnyOneKeyOfItsStoreKeepsWhatThePlayerHas=245"
        "Journey.ARunResumedInTheSquarePassesTheSecondChapter=230"
        "PatrolTest.AnHourOnTheTabAndTheTripsAwayLeaveNothingBehind=195"
        "LateRecord.WithoutItsTrainingMarkOpensTheHallWhereItStood=170"
        "LateRecord.WithADamagedEntryStartsFromTheEarlierRecordAndKeepsWhatThePlayerHas=300"
        "LateRecord.WithoutAnEarlierRecordADamagedEntryCostsNoMoreThanItsOwn=200"
        "SaveTest.MutatedFilesNeitherCrashNorGetLost=150"
        "DoctorTest.TheCrazyDoctorCallsWhileFewAreAboutAndOnlyThrowsFlasksAmongMany=140"
        "DoctorTest.TheMedicalDoctorHealsAHurtAllyAndTheMadDoctorEnragesOne=140"
        "Journey.TheSeedAloneDecidesTheRecord=130"
        "Journey.KillsAllAlongTheTutorialLeaveItPlayable=120")
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 cost)
  set_tests_properties("${name}" PROPERTIES COST ${cost})
endforeach()
