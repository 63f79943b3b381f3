#include "save/SaveSystem.h"

#include <optional>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "data/AbilityCatalogue.h"
#include "save/SaveCodec.h"

namespace numeria {
namespace {

// [SECTION] Whole-file read and write

template <class R>
void store(std::string_view name, const R& record) {
    // Files::write logs its own line when the folder refuses the bytes, and keeps them
    // in memory so that this run still reads what it meant to store.
    Files::write(name, SaveCodec::encode(record));
}

// A file that exists but holds no readable record: set it aside under a name that is
// not taken yet, then start that file afresh.
template <class R, class Fresh>
R recover(std::string_view name, const std::string& reason, Fresh writeFresh, const R& fresh) {
    const std::string base = std::string(name) + ".damaged-" + Clock::toText(Clock::now());
    std::string aside = base;
    for (int n = 2; Files::exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (!Files::rename(name, aside)) {
        Log::player("SAVE: [" + std::string(name) + "] damaged (" + reason +
                  ") and could not be moved aside; left as it is, new-game values used for this run");
        // Where nothing reaches the disk anyway the new-game record lives in memory, so
        // later loads of this run read it instead of finding the damage again.
        if (Files::keptInMemory()) writeFresh();
        return fresh;
    }
    Log::player("SAVE: [" + std::string(name) + "] damaged (" + reason + "), moved aside as " + aside);
    writeFresh();
    return fresh;
}

// Every load: a missing file gets its new-game record through its save operation;
// then the file is read and decoded; a file that does not decode, or holds another
// class, is set aside and the new-game record written and returned.
template <class R, class NewGame, class WriteFresh>
R load(std::string_view name, NewGame newGame, WriteFresh writeFresh) {
    if (!Files::exists(name)) writeFresh();
    std::string why;
    const std::optional<Bytes> bytes = Files::read(name, &why);
    if (!bytes) return recover<R>(name, why.empty() ? "cannot be read" : why, writeFresh, newGame());
    if (bytes->empty()) return recover<R>(name, "empty file", writeFresh, newGame());
    SaveCodec::Decoded<R> decoded = SaveCodec::decode<R>(*bytes);
    if (decoded.ok()) return std::move(decoded.record);
    return recover<R>(name, decoded.reason, writeFresh, newGame());
}

}  // namespace

// [SECTION] New-game records

PlayerData SaveSystem::newGamePlayer() { return PlayerData(0, 0, "E", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 10000, 0, 20, 48); }

GameData SaveSystem::newGameProgress() { return GameData(0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

StageLevelData SaveSystem::newGameStage() {
    return StageLevelData(false, 1, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0,
                          "Easy", 0, "Easy", 0, "Easy");
}

GuardianData SaveSystem::newGameGuardian() {
    // The starter guardian "Minus Dog" (species 42), equipped, with "Time Up Medium" (31).
    return GuardianData(1, {GuardianOwn(0, 42, true, 0, 31, 0, 0, 0, 0)});
}

FragmentData SaveSystem::newGameFragment() {
    // One fragment of the companion "Legend Binary Emperon" (species 16).
    return FragmentData({FragmentOwn(0, 16, 1, 0)});
}

GuardianRecordData SaveSystem::newGameRecord() { return GuardianRecordData({GuardianRecord(42, 1, false)}); }

// [SECTION] Player

PlayerData SaveSystem::LoadPlayer() {
    return load<PlayerData>(kPlayerFile, newGamePlayer, [] { SavePlayer(newGamePlayer()); });
}

void SaveSystem::SavePlayer(const PlayerData& record) { store(kPlayerFile, record); }

void SaveSystem::SavePlayer(int dWIN, int dLOSE, const std::string& dgrade, const std::vector<int>& dTRUE,
                            const std::vector<int>& dFALSE, int dStreaksTRUE, int dGold, int dGem, int dEnergy,
                            int dMaxSlot) {
    store(kPlayerFile, PlayerData(dWIN, dLOSE, dgrade, dTRUE, dFALSE, dStreaksTRUE, dGold, dGem, dEnergy, dMaxSlot));
}

void SaveSystem::checkingFirstSaveFile(int dWIN, int dLOSE, const std::string& dgrade, const std::vector<int>& dTRUE,
                                       const std::vector<int>& dFALSE, int dStreaksTRUE, int dGold, int dGem,
                                       int dEnergy, int dMaxSlot) {
    if (Files::exists(kPlayerFile)) return;
    SavePlayer(dWIN, dLOSE, dgrade, dTRUE, dFALSE, dStreaksTRUE, dGold, dGem, dEnergy, dMaxSlot);
}

// [SECTION] Game progress

GameData SaveSystem::LoadGameProgress() {
    return load<GameData>(kGameFile, newGameProgress, [] { SaveGameProgress(newGameProgress()); });
}

void SaveSystem::SaveGameProgress(const GameData& record) { store(kGameFile, record); }

void SaveSystem::SaveGameProgress(int dProgress, int dItem1, int dItem2, int dItem3, int dItem4, int dItem5,
                                  int dItem6, int dItem7, int dItem8, int dItem9) {
    store(kGameFile, GameData(dProgress, dItem1, dItem2, dItem3, dItem4, dItem5, dItem6, dItem7, dItem8, dItem9));
}

// [SECTION] Stage progress

StageLevelData SaveSystem::LoadStageProgress() {
    return load<StageLevelData>(kStageFile, newGameStage, [] { SaveStageProgress(newGameStage()); });
}

void SaveSystem::SaveStageProgress(const StageLevelData& record) { store(kStageFile, record); }

void SaveSystem::SaveStageProgress(bool dIsEnd, int dStageLevel1, const std::string& dStageDifficulties1,
                                   int dStageLevel2, const std::string& dStageDifficulties2, int dStageLevel3,
                                   const std::string& dStageDifficulties3, int dStageLevel4,
                                   const std::string& dStageDifficulties4, int dStageLevel5,
                                   const std::string& dStageDifficulties5, int dStageLevel6,
                                   const std::string& dStageDifficulties6, int dStageLevel7,
                                   const std::string& dStageDifficulties7, int dStageLevelIsland,
                                   const std::string& dStageDifficultiesIsland, int dStageLevelPortal,
                                   const std::string& dStageDifficultiesPortal, int dStageLevelStadium,
                                   const std::string& dStageDifficultiesStadium) {
    store(kStageFile,
          StageLevelData(dIsEnd, dStageLevel1, dStageDifficulties1, dStageLevel2, dStageDifficulties2, dStageLevel3,
                         dStageDifficulties3, dStageLevel4, dStageDifficulties4, dStageLevel5, dStageDifficulties5,
                         dStageLevel6, dStageDifficulties6, dStageLevel7, dStageDifficulties7, dStageLevelIsland,
                         dStageDifficultiesIsland, dStageLevelPortal, dStageDifficultiesPortal, dStageLevelStadium,
                         dStageDifficultiesStadium));
}

// [SECTION] Owned guardians, fragments, encyclopedia

GuardianData SaveSystem::LoadGuardianPlayer() {
    return load<GuardianData>(kGuardianFile, newGameGuardian, [] {
        const GuardianData g = newGameGuardian();
        SaveGuardian(g.totalGuardian, g.guardiansOwn);
    });
}

void SaveSystem::SaveGuardian(int dtotalGuardian, const std::vector<GuardianOwn>& dguardiansOwn) {
    store(kGuardianFile, GuardianData(dtotalGuardian, dguardiansOwn));
}

FragmentData SaveSystem::LoadFragment() {
    return load<FragmentData>(kFragmentFile, newGameFragment, [] { SaveFragment(newGameFragment().fragmentOwn); });
}

void SaveSystem::SaveFragment(const std::vector<FragmentOwn>& dfragmentOwn) {
    store(kFragmentFile, FragmentData(dfragmentOwn));
}

GuardianRecordData SaveSystem::LoadGuardianRecord() {
    return load<GuardianRecordData>(kEncyclopediaFile, newGameRecord,
                                    [] { SaveGuardianRecord(newGameRecord().guardianRecord); });
}

void SaveSystem::SaveGuardianRecord(const std::vector<GuardianRecord>& dguardianRecord) {
    store(kEncyclopediaFile, GuardianRecordData(dguardianRecord));
}

// [SECTION] Ability catalogue

AbilityData SaveSystem::LoadAbilityGuardian() {
    return load<AbilityData>(kAbilityFile, [] { return AbilityData(abilityCatalogue()); }, [] { SaveAbilityGuardian(); });
}

void SaveSystem::SaveAbilityGuardian() { store(kAbilityFile, AbilityData(abilityCatalogue())); }

}  // namespace numeria
