// The city played through the headless driver: the hub buttons, and the encyclopedia
// with its pages, its detail card and its one-time gem bonus per obtained species.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Files.h"
#include "data/SpriteNames.h"
#include "city/CityEngine.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

#if defined(NUMERIA_HAS_FRONTEND)
#include "frontend/HitTest.h"
#include "support/TapShown.h"
#endif

namespace numeria {
namespace {

// Plays the city scene by taps and swipes and checks what the screen, the save files and the sound
// log show afterwards. An encyclopedia test may write records or gems first, then opens the popup,
// turns to a position and reads the card, the badges and the claim button; the hub tests leave the
// city instead. Positions count from 0 through the sorted species list, pages and slots from 1,
// with five slots to a page. The page count follows from that: 163 species fill 32 pages, and the
// last three stand on page 33.
constexpr int kPages = 33;

// Gives each test a new driver and the steps shared by the encyclopedia and hub tests. Expected
// names and pictures come from the catalogue's sorted list, so a reordered catalogue needs no
// change here except where a test names a fixed position or species.
class CityFixture : public ::testing::Test {
protected:
    Driver d;

    // [SECTION] Save files
    static void records(const std::vector<GuardianRecord>& list) { SaveSystem::SaveGuardianRecord(list); }
    static std::vector<GuardianRecord> savedRecords() { return SaveSystem::LoadGuardianRecord().guardianRecord; }
    // Raw bytes instead of parsed records, so a changed file shows even where the records read the
    // same. A file that does not exist reads as empty, which lets a before and after comparison
    // work in that case too.
    static std::vector<unsigned char> encyclopediaBytes() {
        return Files::read(SaveSystem::kEncyclopediaFile).value_or(std::vector<unsigned char>{});
    }
    static int gems() { return SaveSystem::LoadPlayer().gem; }
    // Loads the player first and changes one field, so the rest of the saved player stays as it
    // was.
    static void setGems(int value) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.gem = value;
        SaveSystem::SavePlayer(p);
    }

    // [SECTION] The encyclopedia's order
    static const std::vector<Guardian>& order() {
        static const std::vector<Guardian> list = getListGuardianDataSorted();
        return list;
    }
    // A species that is not in the list gives the list's size, one past the last position, so pass
    // a species known to be there.
    static int positionOf(int species) {
        const auto it =
            std::find_if(order().begin(), order().end(), [species](const Guardian& g) { return g.id == species; });
        return static_cast<int>(it - order().begin());
    }
    static std::string iconOf(int species) { return *guardianPictureName(species, "icon"); }
    static std::string fitOf(int species) { return *guardianPictureName(species, "fit"); }

    // [SECTION] The screen
    void openCity() {
        ASSERT_TRUE(d.load("CityScene"));
        d.runFor(1.1);
    }
    void openEncyclopedia() {
        openCity();
        tapShown(d, "ButtonEncyclopedia");
    }
    // Looked up anew on each call, so it needs the city scene to be loaded and must not be used
    // once a hub button has led away.
    CityEngine& engine() { return *d.engine().scene()->findObjectOfType<CityEngine>(); }
    // Turns pages by arrow until `page` shows.
    void turnTo(int page) {
        // At most 33 taps, one more than the 32 from the first page to the last: an arrow that
        // stops working ends the loop and fails the check below instead of hanging the test.
        for (int taps = 0; engine().page != page && taps < kPages; ++taps)
            tapShown(d, engine().page < page ? "ArrowRight" : "ArrowLeft");
        ASSERT_EQ(engine().page, page);
    }
    // Shows the species at a position of the encyclopedia on the card.
    void choose(int position) {
        // Position 162 gives page 162 / 5 + 1 = 33 and slot 162 % 5 + 1 = 3.
        turnTo(position / 5 + 1);
        tapShown(d, "ShowEncyclopediaSlot" + std::to_string(position % 5 + 1));
    }
    // Counts over the driver's whole run, so after a paid claim the number stays 1 and a refused
    // second claim shows as no increase.
    int gemSoundsPlayed() {
        const auto& played = d.test().audio().played();
        return static_cast<int>(std::count(played.begin(), played.end(), "getGem"));
    }
};

// [SECTION] Pages and arrows

class CityEncyclopediaPages : public CityFixture {};

TEST_F(CityEncyclopediaPages, EveryPageShowsItsFiveSpeciesAndItsArrows) {
    openEncyclopedia();
    ASSERT_TRUE(d.shown("popUpEncyclopedia"));
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1) tapShown(d, "ArrowRight");
        ASSERT_EQ(engine().page, page);
        EXPECT_EQ(engine().pageMax, kPages);
        EXPECT_EQ(d.text("textEncyclopediaPage"), std::to_string(page) + "/33");
        for (int slot = 1; slot <= 5; ++slot) {
            // Page 33, slot 4 gives 32 * 5 + 3 = 163, one past the last species, so the slot
            // counts as empty: blank picture and no gem badge.
            const int position = (page - 1) * 5 + slot - 1;
            const std::string n = std::to_string(slot);
            const bool filled = position < static_cast<int>(order().size());
            const std::string icon = filled ? iconOf(order()[position].id) : sprite::kBlankGuardian;
            EXPECT_EQ(d.sprite("ShowEncyclopediaSlotGuardian" + n), icon)
                << "page " << page << " slot " << slot;
            EXPECT_EQ(d.shown("gemSlot" + n), filled) << "page " << page << " slot " << slot;
            EXPECT_EQ(d.sprite("ShowEncyclopediaSlot" + n), slot == 1 ? sprite::kSlotItemSelected : sprite::kSlotItem);
        }
        EXPECT_EQ(d.text("cardGuardianName"), order()[(page - 1) * 5].name) << "slot 1 is chosen on a new page";
        const bool left = page > 1, right = page < kPages;
        // The arrows' picture and their isIddle flag are tied to the same condition: left is off
        // on page 1, right on page 33, and both are on in between.
        const auto look = [](bool usable) { return usable ? sprite::kSlotNavigationEnabled : sprite::kSlotNavigationDisabled; };
        EXPECT_EQ(d.sprite("ArrowLeft"), look(left)) << page;
        EXPECT_EQ(d.sprite("ArrowRight"), look(right)) << page;
        EXPECT_EQ(d.flag("ArrowLeft", "isIddle"), left) << page;
        EXPECT_EQ(d.flag("ArrowRight", "isIddle"), right) << page;
    }
    EXPECT_EQ(order()[0].id, 0);
    EXPECT_EQ(d.sprite("ShowEncyclopediaSlotGuardian3"), iconOf(order()[162].id)) << "page 33 holds the last three";

    // Past the last page the arrow turns nothing; back to the first, and no further.
    d.runFor(0.2);  // the turns' click animations are over
    tapShown(d, "ArrowRight");
    EXPECT_EQ(engine().page, kPages);
    EXPECT_FALSE(d.flag("ArrowRight", "isClicked")) << "a refused turn does not animate";
    tapShown(d, "ArrowLeft");
    EXPECT_TRUE(d.flag("ArrowLeft", "isClicked"));
    d.runFor(0.1);
    EXPECT_FALSE(d.flag("ArrowLeft", "isClicked"));
    turnTo(1);
    tapShown(d, "ArrowLeft");
    EXPECT_EQ(engine().page, 1);
    EXPECT_EQ(d.text("cardGuardianName"), order()[0].name);
}

TEST_F(CityEncyclopediaPages, SwipesTurnPagesOnlyWhileThePopupIsOpen) {
    openCity();
    d.swipe(false);
    EXPECT_EQ(engine().page, 1) << "the popup is closed";
    tapShown(d, "ButtonEncyclopedia");
    d.swipe(true);  // to the left: back, but page 1 is the first
    EXPECT_EQ(engine().page, 1);
    d.swipe(false);  // to the right: on
    d.swipe(false);
    EXPECT_EQ(engine().page, 3);
    EXPECT_EQ(d.sprite("ShowEncyclopediaSlotGuardian1"), iconOf(order()[10].id));
    d.swipe(true);
    EXPECT_EQ(engine().page, 2);
    EXPECT_EQ(d.text("cardGuardianName"), order()[5].name);
    tapShown(d, "ButtonCloseEncyclopedia");
    d.swipe(false);
    EXPECT_EQ(engine().page, 2) << "closed again";
}

TEST_F(CityEncyclopediaPages, ThePopupReopensOnThePageItWasLeftOn) {
    openEncyclopedia();
    turnTo(7);
    // Slot 3 is chosen before closing to show the difference: on reopening the page is kept, but
    // the choice goes back to slot 1, position 6 * 5 = 30.
    tapShown(d, "ShowEncyclopediaSlot3");
    tapShown(d, "ButtonCloseEncyclopedia");
    EXPECT_FALSE(d.shown("popUpEncyclopedia"));
    tapShown(d, "ButtonEncyclopedia");
    EXPECT_EQ(engine().page, 7);
    EXPECT_EQ(d.text("textEncyclopediaPage"), "7/33");
    EXPECT_EQ(d.sprite("ShowEncyclopediaSlot1"), sprite::kSlotItemSelected);
    EXPECT_EQ(d.sprite("ShowEncyclopediaSlot3"), sprite::kSlotItem);
    EXPECT_EQ(d.text("infoGuardianName"), order()[30].name);
}

// [SECTION] The detail card

std::string symbolOf(int code) {
    // Any code outside 1 to 4 reads as =, which is what species 8 and 16 show.
    static const std::map<int, std::string> symbols = {{1, "+"}, {2, "-"}, {3, "×"}, {4, "÷"}};
    const auto it = symbols.find(code);
    return it == symbols.end() ? "=" : it->second;
}

TEST_F(CityFixture, EveryCardShowsItsSpeciesAsTheCatalogueHasIt) {
    // Text colour goes by grade, not by skill type. A grade missing from this table makes at()
    // throw and the test fail, whereas a habitat without a picture falls back to the blank one.
    const std::map<std::string, Color> skillColour = {
        {"D", {81, 126, 107, 255}}, {"C", {49, 113, 163, 255}}, {"B", {163, 26, 33, 255}},
        {"A", {134, 125, 6, 255}},  {"S", {134, 74, 159, 255}},
    };
    const std::map<std::string, std::string> habitatPicture = {
        {"Grassland", "habitatGrassLand"}, {"Forest", "habitatForest"}, {"River", "habitatRiver"},
        {"Desert", "habitatDesert"},       {"Ruins", "habitatRuins"},   {"Volcano", "habitatVolcano"},
        {"Castle", "habitatCastle"},       {"Island", "habitatIsland"}, {"Portal", "habitatPortal"},
    };
    openEncyclopedia();
    for (int position = 0; position < static_cast<int>(order().size()); ++position) {
        // Positions rise by one, so each step needs at most one page turn and the whole walk
        // passes through all 33 pages.
        choose(position);
        const Guardian& g = order()[position];
        SCOPED_TRACE(g.name);
        EXPECT_EQ(engine().selectedID, g.id);
        EXPECT_EQ(d.text("cardGuardianName"), g.name);
        EXPECT_EQ(d.text("infoGuardianName"), g.name);
        EXPECT_EQ(d.text("infoGuardianGrade"), "Grade\t: " + g.grade);
        EXPECT_EQ(d.text("cardGuardianType"), g.typeIcon);
        EXPECT_EQ(d.text("infoGuardianType"), "Type\t: " + g.typeIcon);
        EXPECT_EQ(d.text("cardGuardianStrong"), symbolOf(g.strong));
        EXPECT_EQ(d.text("infoGuardianStrong"), "Strong\t: " + symbolOf(g.strong));
        EXPECT_EQ(d.text("cardGuardianWeak"), symbolOf(g.weak));
        EXPECT_EQ(d.text("infoGuardianWeak"), "Weak\t: " + symbolOf(g.weak));
        EXPECT_EQ(d.text("infoGuardianSkillName"), "Skill: " + g.skill + " (" + g.skillType + ")");
        EXPECT_EQ(d.text("infoGuardianSkillDesc"), g.skillDesc);
        EXPECT_EQ(d.text("infoGuardianHabitat"), "Habitat\t: " + g.habitat);
        EXPECT_EQ(d.text("infoGuardianDsc"), g.desc);
        EXPECT_EQ(d.sprite("ShowEncyclopediaGuardian"), fitOf(g.id));
        EXPECT_EQ(d.sprite("ShowEncyclopediaCardBase"), "cardTemplate" + g.grade);
        const auto habitat = habitatPicture.find(g.habitat);
        EXPECT_EQ(d.sprite("ShowEncyclopediaHabitat"),
                  habitat == habitatPicture.end() ? std::string(sprite::kBlankGuardian) : habitat->second);
        EXPECT_EQ(d.find("infoGuardianSkillName")->txt().color, skillColour.at(g.grade));
        EXPECT_EQ(d.find("infoGuardianSkillDesc")->txt().color, skillColour.at(g.grade));
    }
}

TEST_F(CityFixture, TheEveryOperatorSpeciesAndAnUnknownHabitatReadAsSuch) {
    openEncyclopedia();
    // The signs are written out here, because the test above computes its expected text with
    // symbolOf() and would share a mistake in that table.
    for (const int species : {8, 16}) {
        choose(positionOf(species));
        EXPECT_EQ(d.text("cardGuardianStrong"), "=");
        EXPECT_EQ(d.text("cardGuardianWeak"), "=");
        EXPECT_EQ(d.text("infoGuardianStrong"), "Strong\t: =");
        EXPECT_EQ(d.text("infoGuardianWeak"), "Weak\t: =");
    }
    choose(positionOf(2));  // "Multiply Slime", of no known habitat
    EXPECT_EQ(d.text("infoGuardianHabitat"), "Habitat\t: UNKNOWN");
    EXPECT_EQ(d.sprite("ShowEncyclopediaHabitat"), sprite::kBlankGuardian);
}

// [SECTION] Badges and the gem bonus

TEST_F(CityFixture, BadgesAndTheClaimButtonFollowTheEncyclopediaFile) {
    // Each record holds a species, how often it was obtained and whether its bonus was taken. The
    // fourth species is left out on purpose and has to look the same as the third, whose count is
    // 0.
    records({{order()[0].id, 1, false}, {order()[1].id, 3, true}, {order()[2].id, 0, false}});
    openEncyclopedia();
    struct Want {
        const char* text;
        const char* picture;
        bool ready;
        bool claim;
    };
    const Want want[] = {
        {"Get 20", "iconGem", true, true},             // obtained, bonus open
        {"Received", "iconGemDisabled", false, false},  // bonus taken
        {"Not yet", "iconGem", false, false},           // a record that counts nothing
        {"Not yet", "iconGem", false, false},           // no record
    };
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string n = std::to_string(slot);
        const Want& w = want[slot - 1];
        EXPECT_EQ(d.text("gemSlotText" + n), w.text) << slot;
        EXPECT_EQ(d.sprite("ShowEncyclopediaSlotGem" + n), w.picture) << slot;
        EXPECT_EQ(d.shown("gemReady" + n), w.ready) << slot;
        tapShown(d, "ShowEncyclopediaSlot" + n);
        EXPECT_EQ(engine().isEnableGem, w.claim) << slot;
        EXPECT_EQ(d.sprite("ShowEncyclopediaGemButton"), w.claim ? sprite::kEquipEnabled : sprite::kEquipDisabled);
        EXPECT_EQ(d.text("cardGuardianName"), order()[slot - 1].name) << "a species never obtained shows in full";
    }
}

TEST_F(CityFixture, AClaimPaysTwentyGemsOnceAndTheHeaderShowsThem) {
    // Saved before the city loads, so the header starts at 35 and the claim has to bring it to 35
    // + 20 = 55.
    setGems(35);
    openEncyclopedia();  // a new game: the starter's species is in the encyclopedia
    EXPECT_EQ(d.text("textGem"), "35");
    const int position = positionOf(42);
    choose(position);
    const std::string n = std::to_string(position % 5 + 1);
    EXPECT_EQ(d.text("gemSlotText" + n), "Get 20");
    ASSERT_TRUE(engine().isEnableGem);

    tapShown(d, "ShowEncyclopediaGemButton");
    EXPECT_TRUE(d.shown("popupReceiveGem"));
    EXPECT_EQ(d.text("textGem"), "55");
    EXPECT_EQ(gems(), 55);
    // The count stays 1 and only the bonus flag turns, so the record still says how often the
    // species was obtained.
    EXPECT_EQ(savedRecords(), (std::vector<GuardianRecord>{{42, 1, true}}));
    EXPECT_EQ(d.text("gemSlotText" + n), "Received");
    EXPECT_EQ(d.sprite("ShowEncyclopediaSlotGem" + n), "iconGemDisabled");
    EXPECT_FALSE(d.shown("gemReady" + n));
    EXPECT_EQ(d.sprite("ShowEncyclopediaGemButton"), sprite::kEquipDisabled);
    EXPECT_EQ(d.text("cardGuardianName"), order()[position].name);
    EXPECT_EQ(gemSoundsPlayed(), 1);

    // The receive popup outlasts the encyclopedia until its own button.
    tapShown(d, "ButtonCloseEncyclopedia");
    EXPECT_TRUE(d.shown("popupReceiveGem"));
    tapShown(d, "ButtonCloseReceiveGem");
    EXPECT_FALSE(d.shown("popupReceiveGem"));

    // A second claim gives nothing.
    tapShown(d, "ButtonEncyclopedia");
    choose(position);
    const std::vector<unsigned char> before = encyclopediaBytes();
    tapShown(d, "ShowEncyclopediaGemButton");
    EXPECT_FALSE(d.shown("popupReceiveGem"));
    EXPECT_EQ(gems(), 55);
    EXPECT_EQ(d.text("textGem"), "55");
    EXPECT_EQ(encyclopediaBytes(), before);
    EXPECT_EQ(gemSoundsPlayed(), 1);
}

// One way a claim is refused. The name becomes part of the test's name, so GoogleTest requires
// letters, digits and underscores there, and a different name for each case.
struct NothingCase {
    const char* name;
    std::vector<GuardianRecord> records;
    int position;    // chosen on the card
    int emptySlot;   // then this slot of the position's page, 0 for none
};

class CityClaimRefused : public CityFixture, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(CityClaimRefused, NoGemsNoWriteNoPopupNoSound) {
    const NothingCase& c = GetParam();
    records(c.records);
    setGems(7);
    openEncyclopedia();
    choose(c.position);
    if (c.emptySlot) tapShown(d, "ShowEncyclopediaSlot" + std::to_string(c.emptySlot));
    const std::vector<unsigned char> before = encyclopediaBytes();
    EXPECT_FALSE(engine().isEnableGem);
    tapShown(d, "ShowEncyclopediaGemButton");
    EXPECT_FALSE(d.shown("popupReceiveGem"));
    EXPECT_EQ(gems(), 7);
    EXPECT_EQ(d.text("textGem"), "7");
    EXPECT_EQ(encyclopediaBytes(), before);
    EXPECT_EQ(gemSoundsPlayed(), 0);
}

// NeverObtained works because position 0 is species 0 and the file lists species 42 alone.
// AlreadyReceived shows that a count of 2 does not open a second bonus. In the last case position
// 160 is slot 1 of page 33, and slot 4 would be position 163, past the list.
INSTANTIATE_TEST_SUITE_P(
    Cases, CityClaimRefused,
    ::testing::Values(NothingCase{"NeverObtained", {{42, 1, false}}, 0, 0},
                      NothingCase{"AlreadyReceived", {{0, 2, true}}, 0, 0},
                      // Page 33 holds three species; slot 4 is empty even with slot 1 open.
                      NothingCase{"EmptySlotOfTheLastPage", {{162, 1, false}, {161, 1, false}}, 160, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityFixture, AnEmptySlotKeepsTheCardAndSwitchesTheClaimOffUntilAFilledSlotIsChosen) {
    // This is 162, slot 3 of page 33; slot 5 of the same page is empty.
    const int last = static_cast<int>(order().size()) - 1;
    records({{order()[last].id, 1, false}});
    openEncyclopedia();
    choose(last);
    ASSERT_TRUE(engine().isEnableGem);
    tapShown(d, "ShowEncyclopediaSlot5");
    EXPECT_FALSE(engine().isEnableGem);
    EXPECT_EQ(d.sprite("ShowEncyclopediaGemButton"), sprite::kEquipDisabled);
    EXPECT_EQ(d.text("cardGuardianName"), order()[last].name);
    // selectedID still names the species on the card, so the refusal has to come from isEnableGem;
    // a claim that looked at selectedID alone would pay from an empty slot.
    EXPECT_EQ(engine().selectedID, order()[last].id);
    tapShown(d, "ShowEncyclopediaSlot3");
    EXPECT_TRUE(engine().isEnableGem);
    tapShown(d, "ShowEncyclopediaGemButton");
    EXPECT_EQ(gems(), 20);
}

// An edited or damaged file may hold a species twice. Badge and claim agree, one claim
// pays once and marks every copy.
TEST_F(CityFixture, ASpeciesRecordedTwiceIsClaimedOnceAndSaidSo) {
    // The first copy is taken and the second open: the open one decides, so the badge offers the
    // gems.
    records({{42, 1, true}, {42, 2, false}});
    openEncyclopedia();
    const int position = positionOf(42);
    choose(position);
    EXPECT_EQ(d.text("gemSlotText" + std::to_string(position % 5 + 1)), "Get 20");
    EXPECT_TRUE(d.logged("ENCYCLOPEDIA: species 42 has 2 records"));
    tapShown(d, "ShowEncyclopediaGemButton");
    tapShown(d, "ShowEncyclopediaGemButton");
    EXPECT_EQ(gems(), 20);
    // Both copies keep their own counts, 1 and 2; they are marked but not merged. With one left
    // open the second tap would pay again.
    EXPECT_EQ(savedRecords(), (std::vector<GuardianRecord>{{42, 1, true}, {42, 2, true}}));
}

// The file has the last word: a bonus taken since the card was shown is not paid again.
TEST_F(CityFixture, ABonusTakenSinceTheCardWasShownIsNotPaid) {
    openEncyclopedia();
    choose(positionOf(42));
    ASSERT_TRUE(engine().isEnableGem);
    // Written behind the open card, which still shows the claim as ready: isEnableGem was set when
    // the species was chosen, and the tap has to read the file again.
    records({{42, 1, true}});
    tapShown(d, "ShowEncyclopediaGemButton");
    EXPECT_EQ(gems(), 0);
    EXPECT_FALSE(d.shown("popupReceiveGem"));
    EXPECT_FALSE(engine().isEnableGem);
    EXPECT_TRUE(d.logged("ENCYCLOPEDIA: the bonus of species 42 is no longer open"));
}

// Uses its own folder instead of the fixture, since two drivers in turn have to share one set of
// save files.
TEST(CityRestart, AClaimedBonusStaysClaimedAfterARestart) {
    const auto folder = makeTemporaryFolder("numeria-city");
    Driver::Options options;
    options.platform.folder = folder;
    const int position = [] {
        const std::vector<Guardian> list = getListGuardianDataSorted();
        return static_cast<int>(std::find_if(list.begin(), list.end(), [](const Guardian& g) { return g.id == 42; }) -
                                list.begin());
    }();
    const std::string slot = "ShowEncyclopediaSlot" + std::to_string(position % 5 + 1);
    // The driver is built inside the loop, so the first is gone before the second starts and what
    // carries over comes from the folder.
    for (int run = 0; run < 2; ++run) {
        Driver d(options);
        ASSERT_TRUE(d.load("CityScene"));
        d.runFor(1.1);
        ASSERT_TRUE(d.tap("ButtonEncyclopedia"));
        for (int page = 1; page <= position / 5; ++page) ASSERT_TRUE(d.tap("ArrowRight"));
        ASSERT_TRUE(d.tap(slot));
        ASSERT_TRUE(d.tap("ShowEncyclopediaGemButton"));
        // Run 0 pays 20 and opens the popup; run 1 finds the bonus taken and stays at 20 instead
        // of reaching 40.
        EXPECT_EQ(d.shown("popupReceiveGem"), run == 0) << "run " << run;
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, 20) << "run " << run;
        EXPECT_EQ(d.text("textGem"), "20") << "run " << run;
    }
    std::filesystem::remove_all(folder);
}

// [SECTION] Hub buttons

struct HubCase {
    const char* button;
    const char* tips;
    // Also serves as the test's name suffix, so two cases cannot share a scene.
    const char* scene;
};

class CityHub : public CityFixture, public ::testing::WithParamInterface<HubCase> {};

TEST_P(CityHub, EachButtonShowsItsTipsAndLoadsItsSceneTwoSecondsLater) {
    const HubCase c = GetParam();
    openCity();
    for (const char* tips :
         {"tipsScreenHome", "tipsScreenAcademy", "tipsScreenSummon", "tipsScreenShop", "tipsScreenMap"})
        EXPECT_FALSE(d.shown(tips)) << tips;
    tapShown(d, c.button);
    EXPECT_TRUE(d.shown(c.tips));
    EXPECT_TRUE(d.flag(c.button, "isClicked"));
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    // A second way out while leaving changes nothing: the first tap's scene loads.
    const bool home = std::string(c.button) == "ToHome";
    const std::string other = home ? "ToShop" : "ToHome";
    tapShown(d, other);
    EXPECT_FALSE(d.shown(home ? "tipsScreenShop" : "tipsScreenHome"));
    EXPECT_FALSE(d.flag(other, "isClicked"));
    // 118 frames at 60 a second. Together with the single step below this fixes the load to one
    // exact frame: the city still stands before it, the new scene after it.
    d.runFrames(2 * 60 - 2);
    EXPECT_EQ(d.sceneName(), "CityScene");
    d.step();
    EXPECT_EQ(d.sceneName(), c.scene);
}

#if defined(NUMERIA_HAS_FRONTEND)
// While the city is left its tips screen covers the hub, and a touch on what lies
// beneath (the encyclopedia button) must not open a popup behind it.
TEST_F(CityFixture, ATipsScreenTakesTheTouchesMeantForTheHubBeneathIt) {
    openCity();
    d.runFor(1);
    // The same point is probed before and after leaving: the first probe proves it lies on the
    // button, so the second shows the tips screen on top and not a missed spot.
    const Vec2 encyclopediaButton{360, 300};
    Element* before = hitTest(d.engine().scene()->root(), encyclopediaButton);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->name(), "ButtonEncyclopedia");
    tapShown(d, "ToShop");
    Element* after = hitTest(d.engine().scene()->root(), encyclopediaButton);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->name(), "tipsScreenShop");
}
#endif

INSTANTIATE_TEST_SUITE_P(Ways, CityHub,
                         ::testing::Values(HubCase{"ToHome", "tipsScreenHome", "HomeScene"},
                                           HubCase{"ToAcademy", "tipsScreenAcademy", "AcademyScene"},
                                           HubCase{"ToSummon", "tipsScreenSummon", "SummonScene"},
                                           HubCase{"ToShop", "tipsScreenShop", "ShopScene"},
                                           HubCase{"ToMap", "tipsScreenMap", "MapScene"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace numeria
