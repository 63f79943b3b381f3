// HomeFixture: plays the home screen headless for the home screen's tests.
//
// A test writes the save files it needs (owned guardians, gold, tickets), opens the
// home scene, taps its buttons by name and then compares what the screen shows with
// what the save files hold.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Files.h"
#include "home/HomeCollection.h"
#include "data/SpriteNames.h"
#include "data/AbilityCatalogue.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveCodec.h"
#include "save/SaveSystem.h"
#include "support/TapShown.h"

namespace numeria {

// An owned guardian; its uniqueId is set when the list is saved.
inline GuardianOwn guardian(int species, bool equipped = false, int exp = 0, std::vector<int> abilities = {},
                            int plusStat = 0) {
    abilities.resize(4, 0);
    return GuardianOwn(0, species, equipped, exp, abilities[0], abilities[1], abilities[2], abilities[3], plusStat);
}

class HomeFixture : public ::testing::Test {
protected:
    Driver d;

    // [SECTION] Save files
    static void own(std::vector<GuardianOwn> list) {
        for (std::size_t i = 0; i < list.size(); ++i) list[i].uniqueId = static_cast<int>(i);
        SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);
    }
    static std::vector<GuardianOwn> saved() { return SaveSystem::LoadGuardianPlayer().guardiansOwn; }
    static int gold() { return SaveSystem::LoadPlayer().gold; }
    static int tickets() { return SaveSystem::LoadGameProgress().item1; }
    static void setGold(int value) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.gold = value;
        SaveSystem::SavePlayer(p);
    }
    static void setMaxSlot(int value) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.maxSlot = value;
        SaveSystem::SavePlayer(p);
    }
    static void setTickets(int value) {
        GameData g = SaveSystem::LoadGameProgress();
        g.item1 = value;
        SaveSystem::SaveGameProgress(g);
    }
    // An ability file that reads well but whose rows of `grade` carry another letter, as
    // an edited or foreign file may: a roll of that grade then finds nothing to give.
    static void storeAbilitiesWithoutGrade(const std::string& grade) {
        std::vector<Ability> rows = abilityCatalogue();
        for (Ability& row : rows)
            if (row.grade == grade) row.grade = "X";
        Files::write(SaveSystem::kAbilityFile, SaveCodec::encode(AbilityData(rows)));
    }
    // A collection of `count` guardians of different species, the starter equipped.
    static std::vector<GuardianOwn> collection(int count) {
        std::vector<GuardianOwn> list{guardian(42, true)};
        for (int species = 0; static_cast<int>(list.size()) < count; ++species)
            if (species != 42) list.push_back(guardian(species, false, species * 7));
        return list;
    }

    // [SECTION] The screen
    void openHome() {
        ASSERT_TRUE(d.load("HomeScene"));
        d.runFor(1.1);
    }
    void openTab(const std::string& tab) {
        tapShown(d, "Menu" + tab);
        d.runFor(0.2);
    }
    HomeCollection& home() { return *d.engine().scene()->findObjectOfType<HomeCollection>(); }

    static std::string iconOf(int species) { return *guardianPictureName(species, "icon"); }
    static std::string fitOf(int species) { return *guardianPictureName(species, "fit"); }

    // Both grids show page `page` of the saved list.
    void expectGridsShowSavedPage(int page) {
        const std::vector<GuardianOwn> list = saved();
        for (int slot = 1; slot <= 12; ++slot) {
            const std::size_t position = static_cast<std::size_t>((page - 1) * 12 + slot - 1);
            const std::string n = std::to_string(slot);
            const std::string want = position < list.size() ? iconOf(list[position].id) : sprite::kBlankGuardian;
            EXPECT_EQ(d.sprite("ShowSlot" + n), want) << "equip slot " << slot << " of page " << page;
            EXPECT_EQ(d.sprite("ShowEnhanceSlot" + n), want) << "enhance slot " << slot << " of page " << page;
            EXPECT_EQ(d.scale("showLevel" + n).x, position < list.size() ? 1.0f : 0.0f) << "badge " << slot;
            const bool equipped = position < list.size() && list[position].isEquip;
            EXPECT_EQ(d.scale("equipedSlot" + n).x, equipped ? 1.0f : 0.0f) << "marker " << slot;
            EXPECT_EQ(d.scale("equipedEnhanceSlot" + n).x, equipped ? 1.0f : 0.0f) << "marker " << slot;
        }
    }
    // The detail panel shows the saved guardian at `position`.
    void expectDetailShows(std::size_t position) {
        const std::vector<GuardianOwn> list = saved();
        ASSERT_LT(position, list.size());
        const Guardian& species = guardianSpecies(list[position].id);
        EXPECT_EQ(d.text("selectedCardGuardianName"), species.name);
        EXPECT_EQ(d.sprite("ShowSelectedGuardian"), fitOf(list[position].id));
        EXPECT_EQ(d.sprite("ButtonEquip"), list[position].isEquip ? sprite::kEquipDisabled : sprite::kEquipEnabled);
    }
};

}  // namespace numeria
