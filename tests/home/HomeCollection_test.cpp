// The home collection component: its pictures and the state it starts in.
#include "home/HomeCollection.h"

#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessPlatform.h"
#include "common/GuardianMasterData.h"
#include "data/SpriteNames.h"
#include "home/HomeFixture.h"

namespace numeria {
namespace {

// The component is built without a screen, so its picture names must be set by construction; a
// name the catalogue lacks is printed with the failure.
TEST(HomeCollectionPictures, EveryPictureIsKnown) {
    HeadlessPlatform test;
    GuardianMasterData species;
    const HomeCollection home(species);
    const SpriteCatalogue& catalogue = SpriteCatalogue::shared();
    for (const std::string& name :
         {home.slotGradeGreen, home.slotGradeBlue, home.slotGradeRed, home.slotGradeYellow, home.slotGradePurple,
          home.equipEnabled, home.equipDark, home.equipDisabled, home.enhanceSlotEnable, home.enhanceSlotDisable,
          home.transparentBox, home.transparentBoxDisabled}) {
        EXPECT_TRUE(catalogue.knows(name)) << name;
    }
    // The colour in a slot picture's name stands for a grade: yellow is "A".
    EXPECT_EQ(catalogue.find("slotGradeYellow")->grade, "A");
}

using HomeCollectionStart = HomeFixture;

TEST_F(HomeCollectionStart, TheScreenOpensAtRestOnPageOne) {
    // A page holds 12, so 30 guardians make three pages and opening on page one is a real choice.
    own(collection(30));
    openHome();
    const HomeCollection& h = home();
    EXPECT_EQ(h.page, 1);
    // The selection counts from 0, unlike the page above.
    EXPECT_EQ(h.selection, HomeSelection::inList(0));
    EXPECT_EQ(h.totalSelectEnhance, 0);
    // -1 means none chosen, since 0 is a guardian's valid unique id.
    EXPECT_EQ(h.selectIdBase, -1);
    EXPECT_EQ(h.selectIdOffer1, -1);
    EXPECT_EQ(h.selectIdOffer2, -1);
    EXPECT_EQ(h.selectEnhanceBaseGrade, Grade::D);
    EXPECT_FALSE(h.isEnableReset);
    EXPECT_FALSE(h.sale.valid());
}

}  // namespace
}  // namespace numeria
