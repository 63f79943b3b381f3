/*
 * Checks the guardian service against the species, ability and sprite catalogues, from picture
 * names and ability lookups to random rolls and the equipped guardian's battle stats. Most tests
 * share a fixture whose headless platform supplies queued random draws and a log, while owned
 * guardians are written through the save system for the service to read. Two kinds of state
 * outlast a call: the last picture name, which an unknown category returns again, and the eq
 * fields, which stay as they were when no guardian is equipped. Tests of either therefore depend
 * on the order of their calls.
 */
#include "common/GuardianMasterData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/HeadlessPlatform.h"
#include "engine/Files.h"
#include "data/SpriteNames.h"
#include "data/AbilityCatalogue.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

class GuardianMasterDataTest : public ::testing::Test {
protected:
    // Declared before the service, so the platform is constructed first and destroyed last; the
    // service has it available for its whole life.
    HeadlessPlatform test;
    GuardianMasterData service;

    // The count is taken from the list itself, so the two arguments cannot disagree. A later call
    // replaces what the service sees as the owned guardians.
    void own(std::vector<GuardianOwn> list) { SaveSystem::SaveGuardian(static_cast<int>(list.size()), list); }

    // Rolls once with the grade draw r and the pick k.
    int roll(int r, int k, bool isNew = true, int guardianId = 0) {
        // Draws are handed out in the order they are pushed, so the grade draw goes in first.
        // Swapped, k would choose the grade band and r the ability within it.
        test.random().push(r);
        test.random().push(k);
        return service.getRandomGuardianAbility(isNew, guardianId);
    }

    // Keeps the catalogue's order, because the tests use the pick k as an index into this list:
    // pick 3 of grade "S" has to be element 3 here.
    static std::vector<int> idsOfGrade(const std::string& grade) {
        std::vector<int> ids;
        for (const Ability& a : abilityCatalogue())
            if (a.grade == grade) ids.push_back(a.id);
        return ids;
    }
};

// [SECTION] Pictures

struct PictureCase {
    int index;
    const char* category;
    const char* sprite;
};

TEST_F(GuardianMasterDataTest, NamesThePictureOfEachCategory) {
    // The names have to match letter for letter. Species 161 and 162 start with a small letter in
    // the preview but a capital in the fit picture. A species without a special form answers
    // "special" with its preview name, as 160 and 162 do, while 161 has one of its own.
    const PictureCase cases[] = {
        {0, "icon", "iconPlusSlime"},          {0, "special", "plusSlime"},
        {8, "icon", "iconSupremeCalcu"},        {8, "fit", "supremeCalcuFit"},
        {11, "special", "multiNinjaSp"},        {12, "special", "plusLegendDragonSp"},
        {13, "icon", "iconDivideLegendDragon"}, {14, "special", "multiLegendDragonSp"},
        {15, "preview", "minusLegendDragon"},   {16, "fit", "phiLegendDragonFit"},
        {16, "preview", "phiLegendDragon"},     {17, "icon", "iconPlusCyclop"},
        {41, "preview", "plusDog"},             {42, "icon", "iconMinusDog"},
        {63, "fit", "multiMoleFit"},            {88, "preview", "divideBigSlime"},
        {160, "icon", "iconDividePlesioth"},    {160, "special", "dividePlesioth"},
        {161, "icon", "iconLegendBun"},         {161, "preview", "legendBun"},
        {161, "fit", "LegendBunFit"},           {161, "special", "LegendBunSp"},
        {162, "icon", "iconLegendCross"},       {162, "preview", "legendCross"},
        {162, "fit", "LegendCrossFit"},         {162, "special", "legendCross"},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(service.getGuardianSprite(c.index, c.category), c.sprite) << c.index << " " << c.category;
        // The returned name is also remembered, which is what a later request with an unknown
        // category falls back on.
        EXPECT_EQ(service.tmpGuardian, c.sprite);
    }
}

TEST_F(GuardianMasterDataTest, AnIndexOutsideTheSpeciesIsTheBlankWhateverTheCategory) {
    // Valid indexes run from 0 to 162, so -1 and 163 are the nearest values outside on either
    // side.
    for (const int index : {-1, 163, 1000, -50}) {
        for (const char* category : {"icon", "preview", "fit", "special", "Icon", ""}) {
            // Starts from a real picture name, so a path that merely repeated the last picture
            // would be noticed. The index has to be tested before the category, or "Icon" and ""
            // would return "plusSlime" here.
            service.tmpGuardian = "plusSlime";
            EXPECT_EQ(service.getGuardianSprite(index, category), service.iconBlankGuardian) << index << category;
            EXPECT_EQ(service.tmpGuardian, service.iconBlankGuardian);
        }
    }
}

TEST_F(GuardianMasterDataTest, AnUnknownCategoryRepeatsTheLastPicture) {
    EXPECT_EQ(service.getGuardianSprite(5, "fit"), "minusCalcuFit");
    // Categories are compared exactly, so "Icon" is unknown. Index 7 is valid but has no
    // influence: the answer is still species 5's fit picture from the call before.
    EXPECT_EQ(service.getGuardianSprite(7, "Icon"), "minusCalcuFit");
    EXPECT_EQ(service.tmpGuardian, "minusCalcuFit");

    // The blank is remembered like any other picture, so the unknown category that follows repeats
    // the blank and not "minusCalcuFit".
    EXPECT_EQ(service.getGuardianSprite(-1, "icon"), service.iconBlankGuardian);
    EXPECT_EQ(service.getGuardianSprite(3, "portrait"), service.iconBlankGuardian);
}

// Every request a screen can make draws something the game knows by name.
TEST_F(GuardianMasterDataTest, EveryRequestOfEverySpeciesResolvesToAKnownSprite) {
    const SpriteCatalogue& catalogue = SpriteCatalogue::shared();
    std::set<std::string> distinct;
    for (int id = 0; id < kGuardianSpeciesCount; ++id) {
        for (const std::string_view category : kPictureCategories) {
            const std::string name = service.getGuardianSprite(id, category);
            ASSERT_FALSE(name.empty()) << id << " " << category;
            // The cast matters because std::isalnum has undefined behaviour for a negative char.
            for (const char ch : name) ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << name;
            const SpriteInfo* info = catalogue.find(name);
            // An assertion that stops the test, since the next checks dereference info.
            ASSERT_NE(info, nullptr) << name << " (" << id << " " << category << ") is not a known sprite";
            EXPECT_EQ(info->kind, SpriteKind::SpeciesPicture) << name;
            // Also proves that no two species share a picture name, as a name can carry only one
            // species id.
            EXPECT_EQ(info->speciesId, id) << name;
            distinct.insert(name);
        }
    }
    // 163 species with 3 pictures each make 489, and 7 special forms bring it to 496. The other
    // "special" requests return a name already in the set and add nothing.
    EXPECT_EQ(distinct.size(), 496u);  // icon, preview and fit of each, and seven special forms
    EXPECT_TRUE(catalogue.knows(service.iconBlankGuardian));
}

// The family picture words follow the operator order; the display names do not always.
TEST_F(GuardianMasterDataTest, FamilyPicturesRunPlusMinusMultiDivide) {
    const char* ops[] = {"Plus", "Minus", "Multi", "Divide"};
    // Ids 17 to 160 are 144 species, or 36 families of four, each beginning with its Plus member.
    for (int id = 17; id <= 160; ++id) {
        const std::string word(guardianPictureWord(id));
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(word.rfind(ops[(id - 17) % 4], 0), 0u) << id << " " << word;
        // The four members of a family share their family part.
        const std::string family = word.substr(std::string(ops[(id - 17) % 4]).size());
        // Integer division rounds down to the family's first id: for 160, 143 / 4 * 4 is 140,
        // which gives 157.
        const std::string first(guardianPictureWord(17 + (id - 17) / 4 * 4));
        EXPECT_EQ(first, std::string("Plus") + family) << id;
    }
    EXPECT_EQ(guardianPictureWord(57), "PlusFish");
    EXPECT_EQ(guardianPictureWord(163), "");
}

TEST_F(GuardianMasterDataTest, CardSpritesAreKnown) {
    const SpriteCatalogue& catalogue = SpriteCatalogue::shared();
    for (const std::string& name : {service.cardTemplateD, service.cardTemplateS, service.cardGradeC,
                                    service.cardGradeS, service.iconBlankGuardian}) {
        EXPECT_TRUE(catalogue.knows(name)) << name;
    }
    // Differs from the known "iconPlusSlime" only in one small letter, so the catalogue lookup has
    // to be case-sensitive.
    EXPECT_FALSE(catalogue.knows("iconplusSlime"));
}

// [SECTION] Operator symbols and grade pictures

TEST_F(GuardianMasterDataTest, OperatorSymbolsByCode) {
    EXPECT_EQ(GuardianMasterData::getOperatorSymbol(1), "+");
    EXPECT_EQ(GuardianMasterData::getOperatorSymbol(2), "-");
    EXPECT_EQ(GuardianMasterData::getOperatorSymbol(3), "\u00D7");
    EXPECT_EQ(GuardianMasterData::getOperatorSymbol(4), "\u00F7");
    // Codes outside 1 to 4 all share one fallback, so the symbol alone cannot tell code 5 from an
    // invalid code.
    for (const int other : {0, 5, 9, -1}) EXPECT_EQ(GuardianMasterData::getOperatorSymbol(other), "=") << other;
    // The two species of every operator carry code 5.
    EXPECT_EQ(GuardianMasterData::getOperatorSymbol(guardianSpecies(8).strong), "=");
    EXPECT_EQ(GuardianMasterData::getOperatorSymbol(guardianSpecies(16).weak), "=");
}

TEST_F(GuardianMasterDataTest, GradePicturesByLetter) {
    struct Row {
        const char* grade;
        std::string cardTemplate, cardGrade;
    };
    const Row rows[] = {{"D", "cardTemplateD", "cardGradeD"}, {"C", "cardTemplateC", "cardGradeC"},
                        {"B", "cardTemplateB", "cardGradeB"}, {"A", "cardTemplateA", "cardGradeA"},
                        {"S", "cardTemplateS", "cardGradeS"}};
    for (const Row& row : rows) {
        EXPECT_EQ(service.getGuardianCardTemplate(row.grade), row.cardTemplate);
        EXPECT_EQ(service.getGuardianCardGrade(row.grade), row.cardGrade);
        EXPECT_EQ(service.getGuardianGrade(row.grade), row.cardGrade);
    }
    // The two grade lookups agree on the five letters but not on their fallback: one gives the
    // blank picture, the other the "D" grade. Letters are case-sensitive, so "s" is unknown.
    for (const char* other : {"X", "", "s", "E"}) {
        EXPECT_EQ(service.getGuardianGrade(other), service.iconBlankGuardian) << other;
        EXPECT_EQ(service.getGuardianCardGrade(other), "cardGradeD") << other;
    }
}

// [SECTION] Ability lookups

TEST_F(GuardianMasterDataTest, AbilityLookupsReadTheCatalogueFile) {
    // Id 0 stands for an empty ability slot and reads as empty text in all three lookups.
    EXPECT_EQ(service.getAbilityName(0), "");
    EXPECT_EQ(service.getAbilityGrade(0), "");
    EXPECT_EQ(service.getAbilityDesc(0), "");
    EXPECT_TRUE(Files::exists(SaveSystem::kAbilityFile));
    for (const int id : {1, 31, 95, 104}) {
        // Uses the id as a row index, so the catalogue has to keep each ability at the position
        // equal to its id.
        const Ability& row = abilityCatalogue()[static_cast<std::size_t>(id)];
        EXPECT_EQ(service.getAbilityName(id), row.name);
        EXPECT_EQ(service.getAbilityGrade(id), row.grade);
        EXPECT_EQ(service.getAbilityDesc(id), row.desc);
    }
    EXPECT_EQ(service.getAbilityName(31), "Time Up Medium");
}

TEST_F(GuardianMasterDataTest, AnAbilityIdOutsideTheCatalogueReadsAsNoAbility) {
    EXPECT_EQ(service.getAbilityName(105), "");
    EXPECT_EQ(service.getAbilityGrade(-3), "");
    EXPECT_EQ(service.getAbilityDesc(9999), "");
    // The empty text is the same as for id 0, so the log line is the only sign that an id was out
    // of range.
    EXPECT_TRUE(test.logged("GUARDIAN: ability id 105"));
}

// A scene that holds the service and nothing of the home screen, as the battle does.
TEST(GuardianMasterDataScene, StartingWritesTheAbilityFileAndLooksUpNoElement) {
    Driver::Options options;
    options.registerGameScenes = false;
    Driver d(options);
    d.engine().registerScene("ServiceOnly", [](Scene& scene) {
        scene.root().addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    });
    // Checked before loading, so the file found afterwards must come from starting the scene.
    ASSERT_FALSE(Files::exists(SaveSystem::kAbilityFile));
    ASSERT_TRUE(d.load("ServiceOnly"));
    EXPECT_TRUE(Files::exists(SaveSystem::kAbilityFile));
    ASSERT_NE(d.engine().scene()->findObjectOfType<GuardianMasterData>(), nullptr);
    for (const std::string& line : d.logLines())
        EXPECT_EQ(line.find("has no element"), std::string::npos) << "the service looks for no screen's elements: " << line;
}

// [SECTION] Random ability roll

TEST_F(GuardianMasterDataTest, TheGradeDrawPicksTheBand) {
    struct Band {
        int r;
        const char* grade;
    };
    // The rows sit on the edges of the bands: 10 is still "S" and 11 already "A", 60 is "B" and 61
    // "C". The draw 31 belongs to "C", although 30 is "A" and 32 is "B".
    const Band bands[] = {{1, "S"},  {10, "S"}, {11, "A"}, {30, "A"}, {31, "C"},
                          {32, "B"}, {60, "B"}, {61, "C"}, {100, "C"}};
    for (const Band& band : bands) {
        EXPECT_EQ(abilityGradeOfRoll(band.r), band.grade) << band.r;
        const int id = roll(band.r, 0);
        EXPECT_EQ(abilityCatalogue()[static_cast<std::size_t>(id)].grade, band.grade) << band.r;
        EXPECT_EQ(id, idsOfGrade(band.grade).front()) << band.r;
    }
}

TEST_F(GuardianMasterDataTest, ARollDrawsTheGradeThenOneOfItsAbilities) {
    // Both draws are used, in order, and nothing else is drawn.
    test.random().push(5);
    // The pick counts from 0, so 3 takes the fourth "S" ability.
    test.random().push(3);
    test.random().push(77);  // left for whoever draws next
    const int id = service.getRandomGuardianAbility(true, 0);
    EXPECT_EQ(id, idsOfGrade("S")[3]);
    // Three draws were queued and one is left, so the roll took exactly two. A further draw inside
    // the roll would shift the results of whoever draws next.
    EXPECT_EQ(test.random().pending(), 1u);
}

TEST_F(GuardianMasterDataTest, ANewGuardianCanRollAnyAbilityOfTheGrade) {
    const std::vector<int> sIds = idsOfGrade("S");
    // The loop below depends on this size: picks 0 to 27 then reach each "S" ability once, without
    // clamping.
    ASSERT_EQ(sIds.size(), 28u);
    own({{0, 12, true, 0, sIds[0], sIds[1], 0, 0, 0}});  // ignored for a new guardian
    std::set<int> seen;
    for (int k = 0; k < 28; ++k) seen.insert(roll(10, k, true, 0));
    EXPECT_EQ(seen, std::set<int>(sIds.begin(), sIds.end()));
}

TEST_F(GuardianMasterDataTest, AnOwnedGuardianNeverRollsAnAbilityItHolds) {
    const std::vector<int> sIds = idsOfGrade("S");
    const std::vector<int> cIds = idsOfGrade("C");
    // The second guardian is the one rolled for. It holds two "S" abilities and one "C" in
    // different slots, while the first holds another "C" that must not affect it.
    own({{0, 42, true, 0, cIds[0], 0, 0, 0, 0}, {1, 12, false, 0, sIds[0], sIds[5], cIds[2], 31, 0}});

    std::set<int> seen;
    // 28 "S" abilities less the 2 held leave 26, so picks 0 to 25 cover them all and 26 to 29
    // repeat the last. The held ones are removed before the pick, so no second draw is needed.
    for (int k = 0; k < 30; ++k) seen.insert(roll(1, k, false, 1));  // k past the end clamps to the last
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_FALSE(seen.contains(sIds[0]));
    EXPECT_FALSE(seen.contains(sIds[5]));

    // The held "C" abilities are left out too; the other guardian's one is not.
    std::set<int> seenC;
    for (int k = 0; k < 30; ++k) seenC.insert(roll(100, k, false, 1));
    EXPECT_EQ(seenC.size(), cIds.size() - 1);
    EXPECT_FALSE(seenC.contains(cIds[2]));
    EXPECT_TRUE(seenC.contains(cIds[0]));
}

TEST_F(GuardianMasterDataTest, ARollForAGuardianPastTheListIsLoggedAndRollsFreely) {
    own({{0, 42, true, 0, 31, 0, 0, 0, 0}});
    // The list has one guardian, so id 4 has no held abilities to leave out. The draw 50 still
    // gives grade "B", and pick 0 its first ability.
    const int id = roll(50, 0, false, 4);
    EXPECT_EQ(id, idsOfGrade("B").front());
    EXPECT_TRUE(test.logged("GUARDIAN: ability roll for guardian 4"));
}

// [SECTION] Equipped guardian's battle stats

TEST_F(GuardianMasterDataTest, TheStarterGuardiansBattleStats) {
    // A new game: species 42 "Minus Dog" at level 1, equipped, with Time Up Medium.
    const Guardian& dog = guardianSpecies(42);
    // Nothing is saved beforehand, so the stats come from the new game's own guardian. The call
    // returns the species' skill and fills the eq fields as a side effect.
    EXPECT_EQ(service.setCalculateBaseStat(), dog.skill);
    EXPECT_EQ(service.eqID, 42);
    EXPECT_EQ(service.eqUniqueID, 0);
    EXPECT_EQ(service.eqName, "Minus Dog");
    EXPECT_EQ(service.eqIcon, "-");
    EXPECT_EQ(service.eqStrong, dog.strong);
    EXPECT_EQ(service.eqWeak, dog.weak);
    EXPECT_EQ(service.eqLevel, 1);
    EXPECT_EQ(service.eqGrade, "C");
    EXPECT_EQ(service.eqExp, 0);
    EXPECT_EQ(service.eqHp, dog.hp);
    EXPECT_EQ(service.eqSp, dog.sp);
    EXPECT_EQ(service.eqAtk, dog.atk);
    // Time Up Medium adds 30 to the species' time; the other stats stay at the species' values at
    // level 1.
    EXPECT_EQ(service.eqTime, dog.time + 30.0f);
}

TEST_F(GuardianMasterDataTest, WithSeveralEquippedTheLastOneCounts) {
    // The first and third guardians are both equipped, and the later one in the list wins. Its 2
    // exp is one short of level 2.
    own({{0, 42, true, 0, 0, 0, 0, 0, 0}, {1, 5, false, 0, 0, 0, 0, 0, 0}, {2, 12, true, 2, 0, 0, 0, 0, 0}});
    EXPECT_EQ(service.setCalculateBaseStat(), guardianSpecies(12).skill);
    EXPECT_EQ(service.eqID, 12);
    EXPECT_EQ(service.eqUniqueID, 2);
    EXPECT_EQ(service.eqLevel, 1);  // grade "S" reaches level 2 at 3 exp
}

TEST_F(GuardianMasterDataTest, WithNoneEquippedTheFieldsStay) {
    (void)service.setCalculateBaseStat();
    // Copies only the EquippedStats part of the service, so the comparison below covers the battle
    // stats and no other state, such as the last picture.
    const EquippedStats before = service;
    // Saved after the first calculation, which had to fill the fields. Another species with 900
    // exp would change them visibly if an unequipped guardian were read.
    own({{0, 5, false, 900, 0, 0, 0, 0, 0}});
    // The empty skill is how a caller learns that none is equipped; the eq fields still describe
    // the earlier guardian.
    EXPECT_EQ(service.setCalculateBaseStat(), "");
    EXPECT_EQ(static_cast<const EquippedStats&>(service), before);
}

TEST_F(GuardianMasterDataTest, TheTestCollectionHasTwelveGuardiansWithOneEquipped) {
    GuardianMasterData::saveGuardianPlayer();
    const GuardianData data = SaveSystem::LoadGuardianPlayer();
    ASSERT_EQ(data.guardiansOwn.size(), 12u);
    int equipped = 0;
    for (std::size_t i = 0; i < data.guardiansOwn.size(); ++i) {
        // Unique ids match list positions, so either one finds the same guardian.
        EXPECT_EQ(data.guardiansOwn[i].uniqueId, static_cast<int>(i));
        EXPECT_TRUE(isGuardianSpeciesId(data.guardiansOwn[i].id));
        equipped += data.guardiansOwn[i].isEquip ? 1 : 0;
    }
    // Exactly one equipped guardian means the battle stats do not depend on the order of the list.
    EXPECT_EQ(equipped, 1);
}

}  // namespace
}  // namespace numeria
