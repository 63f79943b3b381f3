// Records: the game's saved state, one record per save file.
//
// Every record is a plain struct with public fields and no behaviour. The fields are
// declared in the order in which they are stored in the file (the member order of the
// record's class in the save encoding), and each record has a constructor that takes
// them in that order. `Ability` is the one exception: its constructor takes id, grade,
// name, description and kind, in that order, which is not the declaration order.
//
//   file                record              load / save (SaveSystem)
//   /player.ksv         PlayerData          LoadPlayer / SavePlayer
//   /game.ksv           GameData            LoadGameProgress / SaveGameProgress
//   /stage.ksv          StageLevelData      LoadStageProgress / SaveStageProgress
//   /guardian.ksv       GuardianData        LoadGuardianPlayer / SaveGuardian
//   /fragment.ksv       FragmentData        LoadFragment / SaveFragment
//   /encyclopedia.ksv   GuardianRecordData  LoadGuardianRecord / SaveGuardianRecord
//   /ability.ksv        AbilityData         LoadAbilityGuardian / SaveAbilityGuardian
//
// A record returned by a load belongs to the caller; it does not follow later saves.
// Owned guardians and fragments are addressed by list position, and `uniqueId` equals
// the position: whoever re-orders or removes entries renumbers 0..n-1 before saving.
//
// Texts that a file stores as absent (null) read as "", and absent arrays or lists read
// as empty: no record handed to game code holds a null.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace numeria {

static_assert(sizeof(int) == 4, "save records store 32-bit ints");

// The player record: totals, grade, answer counters and currencies.
struct PlayerData {
    int totalWIN = 0;                 // battles won
    int totalLOSE = 0;                // battles lost
    std::string grade;                // "E", "D", "C", "B", "A" or "S"
    std::vector<int> answerTRUE;      // right answers per operator: 0 "+", 1 "-", 2 "×", 3 "÷"
    std::vector<int> answerFALSE;     // wrong answers per operator, same indexing
    int streaksTRUE = 0;              // best run of right answers in a row
    int gold = 0;
    int gem = 0;
    int energy = 0;
    int maxSlot = 0;                  // guardians the player may own

    PlayerData() = default;
    PlayerData(int totalWIN_, int totalLOSE_, std::string grade_, std::vector<int> answerTRUE_,
               std::vector<int> answerFALSE_, int streaksTRUE_, int gold_, int gem_, int energy_,
               int maxSlot_)
        : totalWIN(totalWIN_), totalLOSE(totalLOSE_), grade(std::move(grade_)),
          answerTRUE(std::move(answerTRUE_)), answerFALSE(std::move(answerFALSE_)),
          streaksTRUE(streaksTRUE_), gold(gold_), gem(gem_), energy(energy_), maxSlot(maxSlot_) {}

    bool operator==(const PlayerData&) const = default;
};

// The game progress record: the story step and the item counters.
struct GameData {
    int progress = 0;  // story step, 0 to 21
    int item1 = 0;     // ability-reset tickets
    int item2 = 0;     // item2..item9: carried along by every change, stay 0 in play
    int item3 = 0;
    int item4 = 0;
    int item5 = 0;
    int item6 = 0;
    int item7 = 0;
    int item8 = 0;
    int item9 = 0;

    GameData() = default;
    GameData(int progress_, int item1_, int item2_, int item3_, int item4_, int item5_, int item6_,
             int item7_, int item8_, int item9_)
        : progress(progress_), item1(item1_), item2(item2_), item3(item3_), item4(item4_),
          item5(item5_), item6(item6_), item7(item7_), item8(item8_), item9(item9_) {}

    bool operator==(const GameData&) const = default;
};

// The stage progress record: per stage the furthest open level (0 closed, 1..8, 8 the
// boss) and the highest open difficulty ("Easy", "Normal", "Hard"). Stages in order:
// 1 Grassland, 2 Forest, 3 River, 4 Desert, 5 Ruins, 6 Volcano, 7 Castle, then Island,
// Portal and Stadium.
struct StageLevelData {
    bool isEnd = false;  // stored as false by every writer, read by nothing
    int stageLevel1 = 0;
    std::string stageDifficulties1;
    int stageLevel2 = 0;
    std::string stageDifficulties2;
    int stageLevel3 = 0;
    std::string stageDifficulties3;
    int stageLevel4 = 0;
    std::string stageDifficulties4;
    int stageLevel5 = 0;
    std::string stageDifficulties5;
    int stageLevel6 = 0;
    std::string stageDifficulties6;
    int stageLevel7 = 0;
    std::string stageDifficulties7;
    int stageLevelIsland = 0;
    std::string stageDifficultiesIsland;
    int stageLevelPortal = 0;
    std::string stageDifficultiesPortal;
    int stageLevelStadium = 0;
    std::string stageDifficultiesStadium;

    StageLevelData() = default;
    StageLevelData(bool isEnd_, int stageLevel1_, std::string stageDifficulties1_, int stageLevel2_,
                   std::string stageDifficulties2_, int stageLevel3_, std::string stageDifficulties3_,
                   int stageLevel4_, std::string stageDifficulties4_, int stageLevel5_,
                   std::string stageDifficulties5_, int stageLevel6_, std::string stageDifficulties6_,
                   int stageLevel7_, std::string stageDifficulties7_, int stageLevelIsland_,
                   std::string stageDifficultiesIsland_, int stageLevelPortal_,
                   std::string stageDifficultiesPortal_, int stageLevelStadium_,
                   std::string stageDifficultiesStadium_)
        : isEnd(isEnd_), stageLevel1(stageLevel1_), stageDifficulties1(std::move(stageDifficulties1_)),
          stageLevel2(stageLevel2_), stageDifficulties2(std::move(stageDifficulties2_)),
          stageLevel3(stageLevel3_), stageDifficulties3(std::move(stageDifficulties3_)),
          stageLevel4(stageLevel4_), stageDifficulties4(std::move(stageDifficulties4_)),
          stageLevel5(stageLevel5_), stageDifficulties5(std::move(stageDifficulties5_)),
          stageLevel6(stageLevel6_), stageDifficulties6(std::move(stageDifficulties6_)),
          stageLevel7(stageLevel7_), stageDifficulties7(std::move(stageDifficulties7_)),
          stageLevelIsland(stageLevelIsland_), stageDifficultiesIsland(std::move(stageDifficultiesIsland_)),
          stageLevelPortal(stageLevelPortal_), stageDifficultiesPortal(std::move(stageDifficultiesPortal_)),
          stageLevelStadium(stageLevelStadium_),
          stageDifficultiesStadium(std::move(stageDifficultiesStadium_)) {}

    bool operator==(const StageLevelData&) const = default;
};

// One owned guardian.
struct GuardianOwn {
    int uniqueId = 0;    // equals the entry's position in the list
    int id = 0;          // species id, 0 to 162
    bool isEquip = false;
    int curExp = 0;      // experience gathered; the level follows from it
    int abilityId1 = 0;  // ability ids of slots 1..4; 0 is an empty slot
    int abilityId2 = 0;
    int abilityId3 = 0;
    int abilityId4 = 0;
    int plusStat = 0;    // enhancement points

    GuardianOwn() = default;
    GuardianOwn(int uniqueId_, int id_, bool isEquip_, int curExp_, int abilityId1_, int abilityId2_,
                int abilityId3_, int abilityId4_, int plusStat_)
        : uniqueId(uniqueId_), id(id_), isEquip(isEquip_), curExp(curExp_), abilityId1(abilityId1_),
          abilityId2(abilityId2_), abilityId3(abilityId3_), abilityId4(abilityId4_), plusStat(plusStat_) {}

    bool operator==(const GuardianOwn&) const = default;
};

// The owned-guardian record.
struct GuardianData {
    int totalGuardian = 0;                 // the list's count when saved; nothing reads it
    std::vector<GuardianOwn> guardiansOwn;

    GuardianData() = default;
    GuardianData(int totalGuardian_, std::vector<GuardianOwn> guardiansOwn_)
        : totalGuardian(totalGuardian_), guardiansOwn(std::move(guardiansOwn_)) {}

    bool operator==(const GuardianData&) const = default;
};

// The fragments owned of one species.
struct FragmentOwn {
    int uniqueId = 0;  // the list's count when appended; the default sort renumbers 0..n-1
    int id = 0;        // species id
    int count = 0;     // fragments held
    int summoned = 0;  // summon counter: stored 0 or copied

    FragmentOwn() = default;
    FragmentOwn(int uniqueId_, int id_, int count_, int summoned_)
        : uniqueId(uniqueId_), id(id_), count(count_), summoned(summoned_) {}

    bool operator==(const FragmentOwn&) const = default;
};

// The fragment record.
struct FragmentData {
    std::vector<FragmentOwn> fragmentOwn;

    FragmentData() = default;
    explicit FragmentData(std::vector<FragmentOwn> fragmentOwn_) : fragmentOwn(std::move(fragmentOwn_)) {}

    bool operator==(const FragmentData&) const = default;
};

// One encyclopedia entry.
struct GuardianRecord {
    int id = 0;               // species id
    int total = 0;            // times the species was obtained
    bool isReceived = false;  // the species' one-time gem bonus was taken

    GuardianRecord() = default;
    GuardianRecord(int id_, int total_, bool isReceived_) : id(id_), total(total_), isReceived(isReceived_) {}

    bool operator==(const GuardianRecord&) const = default;
};

// The encyclopedia record, entries in order of first acquisition.
struct GuardianRecordData {
    std::vector<GuardianRecord> guardianRecord;

    GuardianRecordData() = default;
    explicit GuardianRecordData(std::vector<GuardianRecord> guardianRecord_)
        : guardianRecord(std::move(guardianRecord_)) {}

    bool operator==(const GuardianRecordData&) const = default;
};

// One row of the ability catalogue. Note the constructor order: id, grade, name, desc,
// type (the declaration order is id, name, desc, grade, type).
struct Ability {
    int id = 0;          // 0 to 104; 0 is the empty ability
    std::string name;    // display name
    std::string desc;    // description shown to the player
    std::string grade;   // "C", "B", "A", "S"; "" for row 0
    std::string type;    // "damage", "status", "heal" or "reward"

    Ability() = default;
    Ability(int id_, std::string grade_, std::string name_, std::string desc_, std::string type_)
        : id(id_), name(std::move(name_)), desc(std::move(desc_)), grade(std::move(grade_)),
          type(std::move(type_)) {}

    bool operator==(const Ability&) const = default;
};

// The ability catalogue record: the rows in id order, row n at position n.
struct AbilityData {
    std::vector<Ability> ability;

    AbilityData() = default;
    explicit AbilityData(std::vector<Ability> ability_) : ability(std::move(ability_)) {}

    bool operator==(const AbilityData&) const = default;
};

}  // namespace numeria
