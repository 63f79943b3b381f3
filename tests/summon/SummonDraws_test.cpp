// The summoning circle's draw rules and the one way a new guardian is stored: the grade
// tables, the pools, the prices, the order of the random numbers, what is charged and
// what the save files hold afterwards.
#include "data/SettingKeys.h"
#include "summon/SummonDraws.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "common/GuardianMasterData.h"
#include "common/AddNewGuardian.h"
#include "data/AbilityCatalogue.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// [SECTION] Pure rules

struct RollCase {
    const char* type;
    int roll;
    const char* grade;
};

// The rolls sit on both sides of each band's edge. The bands do not touch: normal 11 lies between
// "A" and "B" and normal 41 between "B" and "C", and both fall through to "D". In the same way
// rare 41, between "A" and "B", falls through to "C".
TEST(SummonGradeRoll, TheEdgesOfEachBandGiveTheTablesLetter) {
    const RollCase cases[] = {
        {"normal", 1, "A"},  {"normal", 10, "A"}, {"normal", 11, "D"}, {"normal", 12, "B"}, {"normal", 40, "B"},
        {"normal", 41, "D"}, {"normal", 42, "C"}, {"normal", 81, "C"}, {"normal", 82, "D"}, {"normal", 100, "D"},
        {"rare", 1, "S"},    {"rare", 5, "S"},    {"rare", 6, "A"},    {"rare", 11, "A"},   {"rare", 40, "A"},
        {"rare", 41, "C"},   {"rare", 42, "B"},   {"rare", 90, "B"},   {"rare", 91, "C"},   {"rare", 100, "C"},
    };
    for (const RollCase& c : cases)
        EXPECT_EQ(gradeLetter(gradeOfRoll(c.type, c.roll)), c.grade) << c.type << " " << c.roll;
}

TEST(SummonGradeRoll, EachTypeGivesItsShareOfTheHundredRolls) {
    // The single rolls between the bands are included in the shares. For normal, "D" has 82 to
    // 100, which is 19 rolls, plus 11 and 41, making 21; for rare, "C" has 91 to 100 plus 41,
    // making 11. Each type adds up to 100.
    const std::map<std::string, std::map<std::string, int>> want = {
        {"rare", {{"S", 5}, {"A", 35}, {"B", 49}, {"C", 11}}},
        {"normal", {{"A", 10}, {"B", 29}, {"C", 40}, {"D", 21}}},
    };
    for (const auto& [type, shares] : want) {
        std::map<std::string, int> counted;
        for (int r = 1; r <= 100; ++r) ++counted[std::string(gradeLetter(gradeOfRoll(type, r)))];
        // Comparing the whole maps also catches a letter that should not occur for the type, such
        // as "D" for rare.
        EXPECT_EQ(counted, shares) << type;
    }
}

// The type is matched with its case, so "Rare" is unknown. Rolls run from 1 to 100, and anything
// outside gives no grade instead of being clamped to the nearest band.
TEST(SummonGradeRoll, AnUnknownTypeOrARollOutsideTheHundredHasNoLetter) {
    EXPECT_EQ(gradeOfRoll("Rare", 5), std::nullopt);
    EXPECT_EQ(gradeOfRoll("", 5), std::nullopt);
    EXPECT_EQ(gradeOfRoll("normal", 0), std::nullopt);
    EXPECT_EQ(gradeOfRoll("rare", 101), std::nullopt);
}

TEST(SummonPool, EveryGradeButTheLegendsInCatalogueOrder) {
    // The sizes add up to 24 + 32 + 42 + 46 + 12 = 156, which is the catalogue's 163 species less
    // the 7 legends.
    const std::map<std::string, std::size_t> sizes = {{"D", 24}, {"C", 32}, {"B", 42}, {"A", 46}, {"S", 12}};
    std::set<int> drawable;
    for (const auto& [grade, size] : sizes) {
        const std::vector<int> pool = summonPool(*gradeOf(grade));
        EXPECT_EQ(pool.size(), size) << grade;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            EXPECT_EQ(guardianSpecies(pool[i]).grade, grade);
            if (i > 0) {
                // Strictly rising ids also rule out a species standing twice in a pool, which
                // would double its chance. The order matters because a pick is an index into this
                // list.
                EXPECT_LT(pool[i - 1], pool[i]) << "catalogue order";
            }
            drawable.insert(pool[i]);
        }
    }
    for (const int legend : {12, 13, 14, 15, 16, 161, 162}) {
        EXPECT_FALSE(drawable.contains(legend)) << legend;
        EXPECT_TRUE(isLegendaryGuardian(legend));
    }
    // The set drops duplicates, so reaching 156 shows that no species belongs to two pools.
    EXPECT_EQ(drawable.size(), 163u - 7u);
    // Grade E has an empty pool, so there is nothing to pick from and an index into it would be
    // out of range.
    EXPECT_TRUE(summonPool(Grade::E).empty());
}

// Each rare draw takes 5 off the next price for five draws, 200 - 5 * 5 = 175, and the price then
// stays there. The count is passed in and handed back, so the rule itself keeps no state between
// draws.
TEST(SummonPrices, RareDrawsOfAVisitGetCheaperDownTo175) {
    std::vector<int> prices;
    int count = 0;
    for (int draw = 0; draw < 8; ++draw) {
        prices.push_back(rareDrawPrice(count));
        count = countAfterRareDraw(count);
    }
    EXPECT_EQ(prices, (std::vector<int>{200, 195, 190, 185, 180, 175, 175, 175}));
    EXPECT_EQ(count, kRareDiscountDraws);
}

TEST(SummonResult, ThePanelTextsOfASpecies) {
    const SummonResultTexts texts = summonResultTexts(guardianSpecies(42), Grade::C);
    EXPECT_EQ(texts.drawGuardianGrade, "You Draw Grade C!");
    EXPECT_EQ(texts.drawGuardianName, "Minus Dog");
    EXPECT_EQ(texts.drawBaseStat, "\n\n: 40\n: 25\n: 80\n\n: 3\n: 2\n: 1");
    EXPECT_EQ(texts.drawSkillTitle, "Skill: Dog Paw");
    EXPECT_EQ(texts.drawSkillDescription, "Damage 200% Normal Attack.");
    // The summon panel keeps a fraction of the time when there is one and drops the decimals when
    // the time is whole.
    EXPECT_EQ(summonTimeText(90.5f), "90.5");
    EXPECT_EQ(summonTimeText(150.0f), "150");
}

TEST(SummonResult, EachGradeHasItsColourAndNothingDrawnHasNone) {
    const SummonGradeArt* b = summonGradeArt(Grade::B);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->circle, "circleRed");
    EXPECT_EQ(b->spread, "spreadRed");
    EXPECT_EQ(b->gradeImage, "gradeB");
    EXPECT_EQ(b->background, "bgSummonB");
    EXPECT_EQ(b->resultSound, "drawSummonResultB");
    ASSERT_NE(summonGradeArt(Grade::S), nullptr);
    EXPECT_EQ(summonGradeArt(Grade::S)->circle, "circlePurple");
    EXPECT_EQ(summonGradeArt(Grade::D)->background, "bgSummonD");
    // A grade that cannot be drawn has no art, so the pointer has to be tested before use.
    EXPECT_EQ(summonGradeArt(Grade::E), nullptr);
}

// [SECTION] Draws against the save files

class SummonDrawTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the platform exists before the service
    // and is destroyed after it.
    HeadlessPlatform test;
    GuardianMasterData service;

    // Loading each file once sets the starting state the tests count from: one owned guardian with
    // unique id 0 and one encyclopedia record.
    void SetUp() override {
        (void)SaveSystem::LoadPlayer();  // the new game: 10000 gold, 0 gems, 48 slots
        (void)SaveSystem::LoadGuardianPlayer();
        (void)SaveSystem::LoadGuardianRecord();
    }
    // All three values are written each time, so a call that leaves out maxSlot also puts the
    // limit back to 48.
    static void setPurse(int gold, int gem, int maxSlot = 48) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.gold = gold;
        p.gem = gem;
        p.maxSlot = maxSlot;
        SaveSystem::SavePlayer(p);
    }
    static std::vector<GuardianOwn> owned() { return SaveSystem::LoadGuardianPlayer().guardiansOwn; }
    // The totals of all records of the species are added up, and a species without a record gives
    // 0.
    static int totalOf(int species) {
        int total = 0;
        for (const GuardianRecord& r : SaveSystem::LoadGuardianRecord().guardianRecord)
            if (r.id == species) total += r.total;
        return total;
    }
    // The numbers are queued and handed out in this order. Grade rolls are 1 to 100, while picks
    // are zero-based indexes into a pool or an ability list.
    void script(std::initializer_list<int> values) {
        for (const int v : values) test.random().push(v);
    }
    // The ids keep the catalogue's order, so a scripted pick of n must give element n of this
    // list.
    static std::vector<int> abilitiesOfGrade(const std::string& grade) {
        std::vector<int> ids;
        for (const Ability& a : abilityCatalogue())
            if (a.grade == grade) ids.push_back(a.id);
        return ids;
    }
};

// Grade roll, species pick, then the first ability's grade and pick: four numbers.
TEST_F(SummonDrawTest, APaidNormalDrawChargesRollsInOrderAndStoresTheGuardian) {
    script({12, 3, 40, 2});  // normal 12 is "B"; the 4th "B" species; ability roll 40 is "B"
    const SummonDraw draw = performSummonDraw(service, "normal", false, 0);
    ASSERT_TRUE(draw.drawn) << draw.refusal;
    EXPECT_EQ(test.random().pending(), 0u) << "all four numbers were used";
    EXPECT_EQ(draw.grade, Grade::B);
    EXPECT_EQ(draw.species, summonPool(Grade::B)[3]);
    EXPECT_EQ(draw.currency, "Gold");
    EXPECT_EQ(draw.price, 10000);
    EXPECT_EQ(draw.gold, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 0) << "exactly 10000 gold pays";

    const std::vector<GuardianOwn> list = owned();
    ASSERT_EQ(list.size(), 2u);
    // The starter has unique id 0, so the new guardian gets 1. The last scripted number, 2, picks
    // the third ability of grade "B".
    const GuardianOwn want(1, draw.species, false, 0, abilitiesOfGrade("B")[2], 0, 0, 0, 0);
    EXPECT_EQ(list[1], want);
    EXPECT_EQ(draw.stored, want);
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().totalGuardian, 2);
    EXPECT_EQ(totalOf(draw.species), 1);
    EXPECT_FALSE(Settings::hasKey(summon_keys::kNextNormal)) << "a paid draw leaves the free time alone";
}

TEST_F(SummonDrawTest, AGradeDGuardianComesWithoutAnAbilityAndDrawsNoAbilityNumbers) {
    // After the grade roll and the species pick a grade D draw is finished. One number left over
    // shows that no ability was rolled, which would otherwise shift every number of the next draw.
    script({91, 0, 77});  // normal 91 is "D"; the 77 stays unread
    const SummonDraw draw = performSummonDraw(service, "normal", false, 0);
    ASSERT_TRUE(draw.drawn);
    EXPECT_EQ(draw.grade, Grade::D);
    EXPECT_EQ(draw.species, summonPool(Grade::D)[0]);
    EXPECT_EQ(draw.stored.abilityId1, 0);
    EXPECT_EQ(test.random().pending(), 1u);
}

TEST_F(SummonDrawTest, FreeDrawsChargeNothingAndStoreTheNextDueTime) {
    // With an empty purse, a draw that tried to charge anything would be refused.
    setPurse(0, 0);
    const DateTime now = Clock::now();
    script({1, 0, 1, 0});
    const SummonDraw normal = performSummonDraw(service, "normal", true, 0);
    ASSERT_TRUE(normal.drawn) << normal.refusal;
    EXPECT_EQ(normal.currency, "");
    // The wait starts at the draw itself: one day for normal and, below, seven days for rare.
    EXPECT_EQ(Settings::getString(summon_keys::kNextNormal), Clock::toText(Clock::addDays(now, 1)));

    script({1, 11, 1, 0});  // rare 1 is "S": the 12th and last "S" of the pool
    const SummonDraw rare = performSummonDraw(service, "rare", true, 2);
    ASSERT_TRUE(rare.drawn) << rare.refusal;
    EXPECT_EQ(rare.species, summonPool(Grade::S)[11]);
    EXPECT_EQ(Settings::getString(summon_keys::kNextRare), Clock::toText(Clock::addDays(now, 7)));
    // The draw was given a count of 2 and hands back 3, so the next paid rare draw costs 200 - 3 *
    // 5 = 185.
    EXPECT_EQ(rare.countRareDraw, 3) << "a free rare draw lowers the next price too";
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, 0);
    EXPECT_EQ(owned().size(), 3u);
}

TEST_F(SummonDrawTest, PaidRareDrawsOfAVisitChargeTheFallingPrice) {
    // The seven prices add up to 1300, so 2000 gems cover them all and 700 are left.
    setPurse(0, 2000);
    int count = 0;
    int spent = 0;
    for (const int price : {200, 195, 190, 185, 180, 175, 175}) {
        const int before = SaveSystem::LoadPlayer().gem;
        const SummonDraw draw = performSummonDraw(service, "rare", false, count);
        ASSERT_TRUE(draw.drawn) << draw.refusal;
        EXPECT_EQ(draw.price, price);
        EXPECT_EQ(draw.currency, "Gem");
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, before - price);
        EXPECT_EQ(draw.gem, before - price);
        EXPECT_NE(draw.grade, Grade::D);
        spent += price;
        // The caller has to carry the count from one draw to the next. Passing 0 again would bring
        // back the full price of 200.
        count = draw.countRareDraw;
    }
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, 2000 - spent);
    EXPECT_EQ(owned().size(), 8u);
    // Unique ids match the positions in the list, from the starter at 0 to the seventh draw at 7.
    for (std::size_t i = 0; i < owned().size(); ++i) EXPECT_EQ(owned()[i].uniqueId, static_cast<int>(i));
}

struct RefusalCase {
    // The name becomes part of the test's name, so it may hold letters and digits but no spaces.
    const char* name;
    const char* type;
    bool isFree;
    int count;
    int gold, gem, maxSlot;
    const char* refusal;
};

// The fixture adds a parameter to the draw tests, so each refusal starts from the same new game
// and differs in its case alone.
class SummonRefusal : public SummonDrawTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused draw writes nothing and draws no number.
TEST_P(SummonRefusal, LeavesEverySaveFileAndTheStreamAsTheyWere) {
    const RefusalCase c = GetParam();
    setPurse(c.gold, c.gem, c.maxSlot);
    // Four numbers would be enough for a complete draw. All four still waiting afterwards shows
    // that the checks run before the first roll.
    script({50, 0, 50, 0});
    const SummonDraw draw = performSummonDraw(service, c.type, c.isFree, c.count);
    EXPECT_FALSE(draw.drawn);
    EXPECT_EQ(draw.refusal, c.refusal);
    EXPECT_EQ(test.random().pending(), 4u);
    EXPECT_EQ(owned().size(), 1u);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, c.gold);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, c.gem);
    // No due time may be stored either: a refused free draw must not use up the free draw.
    EXPECT_FALSE(Settings::hasKey(summon_keys::kNextNormal));
    EXPECT_FALSE(Settings::hasKey(summon_keys::kNextRare));
    EXPECT_TRUE(test.logged("SUMMON: "));
}

// Several cases miss by one: 9999 gold against 10000, 199 gems against 200, and 179 against the
// fifth draw's 180. A limit of 1 is already filled by the starter, and a free draw needs a slot
// too. With both gold and slots lacking, gold is the reason given. The unknown type has ample
// money and room, so its spelling is what refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummonRefusal,
    ::testing::Values(RefusalCase{"GoldShort", "normal", false, 0, 9999, 0, 48, "gold"},
                      RefusalCase{"GemsShortOfTheFirstPrice", "rare", false, 0, 0, 199, 48, "gems"},
                      RefusalCase{"GemsShortOfTheLoweredPrice", "rare", false, 4, 0, 179, 48, "gems"},
                      RefusalCase{"PriceBeforeSlots", "normal", false, 0, 10, 0, 1, "gold"},
                      RefusalCase{"NoSlotForAPaidDraw", "rare", false, 0, 0, 500, 1, "slots"},
                      RefusalCase{"NoSlotForAFreeDraw", "normal", true, 0, 0, 0, 1, "slots"},
                      RefusalCase{"UnknownType", "Normal", false, 0, 50000, 500, 48, "type"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SummonDrawTest, TheLoweredPriceIsWhatTheBalanceMustCover) {
    // At a count of 3 the price is 185, which the balance meets exactly. Checking against the full
    // 200 would refuse this draw.
    setPurse(0, 185);
    const SummonDraw draw = performSummonDraw(service, "rare", false, 3);
    ASSERT_TRUE(draw.drawn) << draw.refusal;
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, 0);
}

// [SECTION] Storing a new guardian

TEST_F(SummonDrawTest, ANewGuardianIsAppendedAndCountedInTheEncyclopedia) {
    // The starter, species 42, is already in the encyclopedia with total 1.
    script({5, 0});  // ability roll 5 is "S", its first ability
    const std::optional<GuardianOwn> again = addNewGuardian(service, 42, "C");
    // The result is an optional that stays empty on refusal, so it is tested before it is read.
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, GuardianOwn(1, 42, false, 0, abilitiesOfGrade("S")[0], 0, 0, 0, 0));
    EXPECT_EQ(totalOf(42), 2);

    // Species 0 has no record yet, so one is appended with a total of 1, whereas the second
    // guardian of species 42 raised the total of its existing record.
    ASSERT_TRUE(addNewGuardian(service, 0, "D"));
    const std::vector<GuardianRecord> records = SaveSystem::LoadGuardianRecord().guardianRecord;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].id, 0);
    EXPECT_EQ(records[1].total, 1);
    EXPECT_FALSE(records[1].isReceived);
    EXPECT_EQ(owned().size(), 3u);
    EXPECT_EQ(owned()[2].uniqueId, 2);
    EXPECT_EQ(owned()[2].abilityId1, 0);
}

TEST_F(SummonDrawTest, AFixedFirstAbilityIsTakenAsGivenWithoutARoll) {
    script({5, 0});
    // A given ability takes the place of the roll even for grade "S". The shorter form below takes
    // just a species and an ability, without the service or a grade.
    ASSERT_TRUE(addNewGuardian(service, 161, "S", 96));
    ASSERT_TRUE(addNewGuardian(19, 96));
    // Both scripted numbers are left, so neither call touched the random stream.
    EXPECT_EQ(test.random().pending(), 2u);
    EXPECT_EQ(owned()[1].abilityId1, 96);
    EXPECT_EQ(owned()[2], GuardianOwn(2, 19, false, 0, 96, 0, 0, 0, 0));
}

TEST_F(SummonDrawTest, TheSlotLimitIsNotItsConcern) {
    setPurse(0, 0, 1);
    EXPECT_FALSE(hasFreeGuardianSlot());
    // The guardian is stored although the single slot is taken, so a caller that must respect the
    // limit has to ask hasFreeGuardianSlot() first.
    ASSERT_TRUE(addNewGuardian(service, 0, "D"));
    EXPECT_EQ(owned().size(), 2u);
    // Two guardians are owned by now, so a limit of 3 leaves one slot free.
    setPurse(0, 0, 3);
    EXPECT_TRUE(hasFreeGuardianSlot());
}

TEST_F(SummonDrawTest, ASpeciesOutsideTheCatalogueIsRefusedAndLogged) {
    // Valid ids run from 0 to 162, so these two lie just outside either end. Both forms of the
    // call have to refuse them.
    for (const int bad : {-1, 163}) {
        EXPECT_FALSE(addNewGuardian(service, bad, "C"));
        EXPECT_FALSE(addNewGuardian(bad, 96));
    }
    // The refusal comes before any writing: neither the owned list nor the encyclopedia has grown.
    EXPECT_EQ(owned().size(), 1u);
    EXPECT_EQ(SaveSystem::LoadGuardianRecord().guardianRecord.size(), 1u);
    EXPECT_TRUE(test.logged("SUMMON: no species 163"));
}

}  // namespace
}  // namespace numeria
