// A text the rules colour (a grade's colour) is drawn in the nearest shade of that colour
// that reads on the panel the screen says it stands on; a colour that reads already is
// left as it is.
#include <gtest/gtest.h>

#include "frontend/TextAudit.h"

namespace numeria {
namespace {

constexpr Color kLightPanel{245, 240, 230, 255};
constexpr Color kDarkPanel{40, 40, 55, 255};

TEST(LegibleInk, AColourThatReadsIsKept) {
    for (const Color ink : {Color{163, 26, 33, 255}, Color{40, 40, 55, 255}, Color{134, 74, 159, 255}})
        EXPECT_EQ(legibleInk(ink, kLightPanel), ink);
    EXPECT_EQ(legibleInk(Color{255, 255, 255, 255}, kDarkPanel), (Color{255, 255, 255, 255}));
}

TEST(LegibleInk, AFaintColourTurnsJustDarkEnoughAndKeepsItsHue) {
    struct Case {
        Color ink, ground;
    };
    const Case cases[] = {
        {{134, 125, 6, 255},   kLightPanel},  // the grade A olive: 3.7:1
        {{255, 255, 0, 255},   kLightPanel},  // pure yellow, lighter than the panel itself
        {{81, 126, 107, 255},  kLightPanel},  // the grade D green: 4.1:1
        {{60, 60, 120, 255},   kDarkPanel},   // too dark on a dark panel: made lighter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.ink.r) << "," << int(c.ink.g) << "," << int(c.ink.b));
        ASSERT_LT(contrastRatio(c.ink, c.ground), 4.5);
        const Color drawn = legibleInk(c.ink, c.ground);
        EXPECT_GE(contrastRatio(drawn, c.ground), 4.5);
        EXPECT_LT(contrastRatio(drawn, c.ground), 4.7) << "no more than it takes";
        // The same hue: the channels keep their order.
        EXPECT_EQ(c.ink.r >= c.ink.g, drawn.r >= drawn.g);
        EXPECT_EQ(c.ink.g >= c.ink.b, drawn.g >= drawn.b);
        EXPECT_EQ(drawn.a, c.ink.a);
    }
}

}  // namespace
}  // namespace numeria
