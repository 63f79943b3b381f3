// SaveSystem: the static save service that owns the seven save files.
//
// Everything that lasts from one run to the next, apart from a few stored settings,
// lives in seven files in the persistent data folder, one record each (Records.h),
// encoded as MS-NRBF streams (SaveCodec.h). SaveSystem has no instance and keeps
// nothing in memory: every load reads its whole file and returns a new record that
// belongs to the caller, every save takes a record (whole, or built from its arguments) and rewrites
// the whole file. Every change of saved state, here and in every other subsystem, is a
// load, a change to the returned record and the matching save; the rule operations
// below work the same way. No code outside this service opens these files.
//
//   file               load                  save
//   player.ksv         LoadPlayer            SavePlayer, checkingFirstSaveFile
//   game.ksv           LoadGameProgress      SaveGameProgress
//   stage.ksv          LoadStageProgress     SaveStageProgress
//   guardian.ksv       LoadGuardianPlayer    SaveGuardian
//   fragment.ksv       LoadFragment          SaveFragment
//   encyclopedia.ksv   LoadGuardianRecord    SaveGuardianRecord
//   ability.ksv        LoadAbilityGuardian   SaveAbilityGuardian (the built-in catalogue)
//
// A file's name is appended to Files::persistentDataPath() as "/player.ksv" and so on.
//
// Loads never fail, so every caller gets a record:
//   - a missing file is a new game for that file: the load writes the new-game record
//     through the file's save operation, then reads it back;
//   - a file that exists but does not decode, or holds a record of another class, is
//     moved aside as "NAME.damaged-<ISO time>" (never deleted), with one log line
//       SAVE: [player.ksv] damaged (reason), moved aside as player.ksv.damaged-2026-12-26T10:00:00
//     and the load writes and returns the new-game record.
// Saves are atomic (the bytes go to a temporary file that replaces the old one, see
// Files). A folder that refuses a save gives one log line for that save and no crash;
// the data then lives in memory for the rest of the run.
//
// All operations run on the game's one thread, each to its end.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Guardian.h"
#include "data/Records.h"
#include "data/StoryStep.h"

namespace numeria {

// A change of the player record, field by field (every field's default changes
// nothing): the currencies and counters are added, a grade other than "" replaces the
// grade, and a streak replaces the best streak only when it is longer.
struct PlayerStatusChange {
    int wins = 0;
    int losses = 0;
    std::string grade{};                // "" keeps the grade
    std::array<int, 4> rightAnswers{};  // by operator: + - × ÷
    std::array<int, 4> wrongAnswers{};
    int streak = 0;
    int gold = 0;
    int gems = 0;
    int energy = 0;
    int guardianSlots = 0;  // the limit of owned guardians (maxSlot)
};

// A change of the game progress record: the story step, when one is named (else the
// stored one stays), and the number of ability-reset tickets (item1) added. The other
// counters stay.
struct GameProgressChange {
    std::optional<StoryStep> step{};
    int resetTickets = 0;
};

class SaveSystem {
public:
    SaveSystem() = delete;

    static constexpr std::string_view kPlayerFile = "player.ksv";
    static constexpr std::string_view kGameFile = "game.ksv";
    static constexpr std::string_view kStageFile = "stage.ksv";
    static constexpr std::string_view kGuardianFile = "guardian.ksv";
    static constexpr std::string_view kFragmentFile = "fragment.ksv";
    static constexpr std::string_view kEncyclopediaFile = "encyclopedia.ksv";
    static constexpr std::string_view kAbilityFile = "ability.ksv";

    // [SECTION] Files and records

    // Each record is saved whole, from the record a load returned and the caller changed:
    //     PlayerData p = SaveSystem::LoadPlayer();  p.gold = 500;  SaveSystem::SavePlayer(p);
    // The positional forms build the same record from its fields in file order.
    static PlayerData LoadPlayer();
    static void SavePlayer(const PlayerData& record);
    static void SavePlayer(int dWIN, int dLOSE, const std::string& dgrade, const std::vector<int>& dTRUE,
                           const std::vector<int>& dFALSE, int dStreaksTRUE, int dGold, int dGem, int dEnergy,
                           int dMaxSlot);
    // SavePlayer with these values when "/player.ksv" does not exist; otherwise nothing.
    static void checkingFirstSaveFile(int dWIN, int dLOSE, const std::string& dgrade, const std::vector<int>& dTRUE,
                                      const std::vector<int>& dFALSE, int dStreaksTRUE, int dGold, int dGem,
                                      int dEnergy, int dMaxSlot);

    static GameData LoadGameProgress();
    static void SaveGameProgress(const GameData& record);
    static void SaveGameProgress(int dProgress, int dItem1, int dItem2, int dItem3, int dItem4, int dItem5,
                                 int dItem6, int dItem7, int dItem8, int dItem9);

    static StageLevelData LoadStageProgress();
    static void SaveStageProgress(const StageLevelData& record);
    static void SaveStageProgress(bool dIsEnd, int dStageLevel1, const std::string& dStageDifficulties1,
                                  int dStageLevel2, const std::string& dStageDifficulties2, int dStageLevel3,
                                  const std::string& dStageDifficulties3, int dStageLevel4,
                                  const std::string& dStageDifficulties4, int dStageLevel5,
                                  const std::string& dStageDifficulties5, int dStageLevel6,
                                  const std::string& dStageDifficulties6, int dStageLevel7,
                                  const std::string& dStageDifficulties7, int dStageLevelIsland,
                                  const std::string& dStageDifficultiesIsland, int dStageLevelPortal,
                                  const std::string& dStageDifficultiesPortal, int dStageLevelStadium,
                                  const std::string& dStageDifficultiesStadium);

    static GuardianData LoadGuardianPlayer();
    // Writes the list exactly as given; callers pass the list's count as dtotalGuardian.
    static void SaveGuardian(int dtotalGuardian, const std::vector<GuardianOwn>& dguardiansOwn);

    static FragmentData LoadFragment();
    static void SaveFragment(const std::vector<FragmentOwn>& dfragmentOwn);

    static GuardianRecordData LoadGuardianRecord();
    static void SaveGuardianRecord(const std::vector<GuardianRecord>& dguardianRecord);

    static AbilityData LoadAbilityGuardian();
    // Writes the built-in catalogue of AbilityCatalogue.h.
    static void SaveAbilityGuardian();

    // [SECTION] Player status and game progress rules (SaveSystemPlayer.cpp)

    // Applies deltas to the player record: wins, losses, the four right and wrong
    // answer counters and the currencies are added; a non-empty grade replaces the
    // grade; the best streak is replaced only by a larger one. The energy the file held
    // before the change is first kept in the setting "lastEnergy". Nothing is clamped.
    static void PlayerStatusChanges(int addedWIN, int addedLOSE, const std::string& addedGrade,
                                    const std::vector<int>& addedTRUE, const std::vector<int>& addedFALSE,
                                    int addedStreaksTRUE, int addedGold, int addedGem, int addedEnergy,
                                    int addedMaxSlot);
    // Sets the story step (an absolute value) and adds the deltas to item1..item9.
    static void ChangeGameProgress(int dProgress, int dItem1, int dItem2, int dItem3, int dItem4, int dItem5,
                                   int dItem6, int dItem7, int dItem8, int dItem9);

    // The same two rules by field, for game code: only what a change names is changed,
    //     SaveSystem::PlayerStatusChanges({.gold = -price});
    //     SaveSystem::ChangeGameProgress({.step = StoryStep::GrasslandEnter});
    static void PlayerStatusChanges(const PlayerStatusChange& change);
    static void ChangeGameProgress(const GameProgressChange& change);

    // [SECTION] Stage progress and unlock rule (SaveSystemStage.cpp)

    // A won battle at `stage`, `level` (1 to 8, 8 the boss) and `difficulty` ("Easy",
    // "Normal", "Hard"). A level 1-7 win at the stage's stored level and difficulty opens
    // the next level (Grassland only from game progress 3 on: the tutorial battles are
    // fought there). A boss win at the stored difficulty moves the stage to level 1 of
    // the next difficulty, "Easy" to "Normal" to "Hard". The first "Easy" boss win of a
    // story stage also opens the stages that follow it, sets the game progress to its
    // after-boss step and sets the fragment count of "Legend Binary Emperon" (species
    // 16), in that order, before the stage file is written. Anything else (an earlier
    // level, another difficulty, a closed stage, another stage name, another level
    // number) changes nothing. The stage file is rewritten in every case, with isEnd.
    static void SaveChangesStageLevel(bool isEnd, const std::string& stage, int level, const std::string& difficulty);

    // [SECTION] Owned guardian, fragment and encyclopedia list rules (SaveSystemCollection.cpp)
    // Each loads its whole list, changes it and rewrites the file, also when nothing matched;
    // only the guardian sort leaves a list already in order unwritten.

    // Equipped guardians first (in stored order), then grade "S" by species id and exp
    // (highest first), then the others by grade letter ("A" first), species id and exp;
    // uniqueId renumbered 0..n-1.
    // Returns the list as it now stands in the file; the file is written only when the
    // order (or a uniqueId) changed.
    static GuardianData SortGuardianDefault();
    // The guardian file's stamp (DataFolder::stampOf): a screen that keeps the list it
    // read reads again only when the stamp moved.
    static std::uint64_t GuardianFileStamp();
    // Grade "S" by species id, then the others by grade letter and species id; uniqueId
    // renumbered 0..n-1.
    static void SortFragmentDefault();
    // curExp += getExp for every equipped guardian.
    static void getExpEquipedGuardian(int getExp);
    // curExp += getExp for the guardian(s) with that uniqueId.
    static void getExpSelectedGuardian(int getExp, int guardianID);
    // plusStat += 1 for the guardian(s) with that uniqueId.
    static void addGuardianStatPlusBonus(int guardianID);
    // Puts the ability into the first empty slot the guardian's grade allows (C 1, B 2,
    // A 3, S 4 slots; D none); true when a slot was filled.
    static bool getAbilitySelectedGuardian(int abilityID, int guardianID, const std::string& guardianGrade);
    // One more guardian of that species in the encyclopedia; a new record on the first.
    static void addGuardianRecordWithCheck(int guardianID);
    // Marks the species' one-time encyclopedia gem bonus as taken.
    static void getBonusGemEncyclopedia(int guardianID);

    // The species catalogue, built in code and never stored: copies in species-id order,
    // and in the encyclopedia's order.
    static std::vector<Guardian> getListGuardianData();
    static std::vector<Guardian> getListGuardianDataSorted();
    // What one enhancement point adds to a guardian of that species.
    static int getPlusStatHP(int guardianID);
    static int getPlusStatATK(int guardianID);
    static int getPlusStatTime(int guardianID);
    static int getPlusStatSP(int guardianID);

    // The records a load writes when its file is missing.
    static PlayerData newGamePlayer();
    static GameData newGameProgress();
    static StageLevelData newGameStage();
    static GuardianData newGameGuardian();
    static FragmentData newGameFragment();
    static GuardianRecordData newGameRecord();
};

}  // namespace numeria
