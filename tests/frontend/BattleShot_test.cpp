// The battle as a player sees it, read back pixel by pixel from headless pictures: the
// stage's backdrop, the one enemy on the field and the guardian with their shadows, the
// HP and SP bars as they move, the countdowns, a right answer's hit picture and its
// damage number, an enemy's blow and its damage box, and the win and loss popups (and
// the level-up box over the win's).
// Where a picture's place is checked, the frame is drawn again without that element,
// and what differs inside its place is what it drew. Set NUMERIA_SHOT_DIR to keep the
// pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"

namespace numeria {
namespace {

struct Rect {
    float x0, y0, x1, y1;  // canvas, y up
};

constexpr Rect kEnemyPlace{250, 740, 470, 960};      // the fighting enemy, drift included
constexpr Rect kRightOfEnemy{560, 780, 720, 940};    // where no enemy stands any more
constexpr Rect kGuardianPlace{280, 520, 440, 680};
constexpr Rect kEnemyShadow{300, 740, 420, 760};
constexpr Color kHpFull{80, 170, 90, 255};
constexpr Color kSpFill{70, 120, 200, 255};
constexpr float kHpBarY = 694, kSpBarY = 642;       // the bars of the guardian panel, 518..698 wide
constexpr Color kLightPanel{245, 240, 230, 255};

bool near(Color a, Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
int lightness(Color c) { return c.r + c.g + c.b; }

class BattleShot : public BattleFixture {
protected:
    OffscreenCanvas canvas;
    std::unique_ptr<SceneRenderer> renderer;

    void SetUp() override {
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        renderer = std::make_unique<SceneRenderer>(canvas.renderer());
    }
    void render() { renderer->drawFrame(d.engine().scene(), d.platform(), d.engine().time().time); }
    void draw(const std::string& name) {
        render();
        if (const char* dir = std::getenv("NUMERIA_SHOT_DIR")) {
            EXPECT_EQ(canvas.savePng(std::filesystem::path(dir) / (name + ".png")), "");
        }
    }
    Color at(float x, float y) { return canvas.canvasPixel(x, y); }
    std::vector<Color> sample(Rect r) {
        std::vector<Color> out;
        for (float y = r.y0; y < r.y1; y += 4)
            for (float x = r.x0; x < r.x1; x += 4) out.push_back(at(x, y));
        return out;
    }
    // How many sampled pixels of `place` the element draws: the frame as it is against
    // the same frame without it. The picture on the canvas is the frame as it is.
    int drawnBy(const char* element, Rect place) {
        Element* e = d.find(element);
        EXPECT_TRUE(e && e->isShown()) << element;
        if (!e) return 0;
        e->active = false;
        render();
        const std::vector<Color> without = sample(place);
        e->active = true;
        render();
        const std::vector<Color> with = sample(place);
        int n = 0;
        for (std::size_t i = 0; i < with.size(); ++i) n += !near(with[i], without[i], 12);
        return n;
    }
    // How much darker the element makes one pixel.
    int darkenedBy(const char* element, float x, float y) {
        Element* e = d.find(element);
        e->active = false;
        render();
        const int without = lightness(at(x, y));
        e->active = true;
        render();
        return without - lightness(at(x, y));
    }
    // Pixels along a bar's row that have its fill colour.
    int filled(float y, Color fill) {
        int n = 0;
        for (float x = 512; x < 704; x += 2) n += near(at(x, y), fill, 25);
        return n;
    }
    void fightIn(const char* stage) {
        handOver(100, 0, 0, 0, "Easy");
        Settings::setString("sel_stage", stage);
        fightFrom({1, 3, 4});  // 3 + 4
    }
    void fell() {
        enemy->currentHP = 0;
        enemy->enemyDefeat();
    }
};

TEST_F(BattleShot, AtTheStartTheStageTheEnemyAndTheGuardianStandAtTheirPlaces) {
    fightIn("Forest");
    d.runFor(0.5);
    draw("battle-start");
    const Color forestSky = at(620, 1000);
    EXPECT_FALSE(near(forestSky, SceneRenderer::kGround, 10)) << "a backdrop, not the bare canvas";
    // The one enemy fighting stands in the middle, and nobody stands to its right.
    EXPECT_GT(drawnBy("ShowEnemy1", kEnemyPlace), 300);
    EXPECT_EQ(drawnBy("ShowEnemy1", kRightOfEnemy), 0);
    EXPECT_FALSE(d.find("ShowEnemy2")->isShown() && d.find("Enemy2")->position.x < 1700);
    EXPECT_GT(drawnBy("ShowEnemyBattleShadow1", kEnemyShadow), 20) << "its shadow at its feet";
    EXPECT_GT(darkenedBy("ShowEnemyBattleShadow1", 360, 750), 30) << "the shadow is darker than the ground";
    // The guardian between its two panels, on its shadow.
    EXPECT_GT(drawnBy("SummonGuardian", kGuardianPlace), 300);
    EXPECT_GT(drawnBy("SummonShadow", {300, 530, 420, 560}), 10);
    // Bars: HP full, SP just begun.
    render();
    EXPECT_GT(filled(kHpBarY, kHpFull), 80) << "the HP bar full";
    EXPECT_LT(filled(kSpBarY, kSpFill), 15) << "the SP bar nearly empty";
    // The countdowns are written on their plates: the clock in the header, the enemy's in its band.
    EXPECT_GT(drawnBy("CounterTime", {400, 1210, 520, 1254}), 5);
    EXPECT_GT(drawnBy("EnemyTimer", {270, 1070, 320, 1110}) + drawnBy("EnemyTimer", {625, 1070, 685, 1110}), 5);

    // Another stage, another backdrop.
    fightIn("Volcano");
    d.runFor(0.5);
    draw("battle-start-volcano");
    EXPECT_GT(std::abs(lightness(at(620, 1000)) - lightness(forestSky)) + std::abs(at(620, 1000).b - forestSky.b), 60);
}

TEST_F(BattleShot, MidFightTheHitPictureAndTheDamageNumberPlayOverTheEnemy) {
    fightIn("Forest");
    d.runFor(0.5);
    pad("7=");
    d.runFor(0.3);
    draw("battle-hit");
    EXPECT_GT(drawnBy("AttackGuardianNormal", kEnemyPlace), 100) << "the hit picture over the enemy";
    d.runFor(0.45);  // the hit has landed: its box with the number
    draw("battle-hitbox");
    EXPECT_EQ(d.text("DamageCounter"), "2") << "15 HP down to 13";
    EXPECT_EQ(d.text("MainEnemyHP"), "13");
    EXPECT_GT(drawnBy("DamageAttackBox", {200, 700, 520, 1010}), 100);
}

TEST_F(BattleShot, MidFightTheGuardiansSkillPlaysItsEffectOverTheEnemy) {
    fightIn("Forest");
    enemyTimer->startCounter = false;  // no blow of the enemy's in the picture
    summon->sp = 4;
    for (int i = 0; i < 20 * 60 && !d.shown("ButtonUseSkill"); ++i) d.step();
    ASSERT_TRUE(d.shown("ButtonUseSkill"));
    ASSERT_TRUE(d.press("UseBattleSkill"));  // the starting dog's "Dog Paw"
    d.runFor(0.3);
    draw("battle-skill");
    ASSERT_TRUE(d.shown("Paw1"));
    EXPECT_GT(drawnBy("Paw1", {200, 660, 520, 980}), 50) << "the paw over the enemy";
    EXPECT_GT(drawnBy("SkillNameBox", {210, 695, 510, 735}), 100) << "the skill's name over the guardian";
    EXPECT_EQ(d.text("SkillNameText"), "Dog Paw");
    EXPECT_GT(drawnBy("DamageAttackBoxSp", {200, 700, 520, 1010}), 100) << "the skill's damage box";
    EXPECT_FALSE(d.text("DamageCounterSp").empty());
    render();
    EXPECT_LT(filled(kSpBarY, kSpFill), 5) << "the gauge emptied by the skill";
}

TEST_F(BattleShot, AnEnemysBlowFliesAtTheGuardianAndItsDamageShowsOnTheBars) {
    fightIn("Forest");
    render();
    const int spBefore = filled(kSpBarY, kSpFill);
    ASSERT_TRUE(runUntilEnemyAttacks());
    d.runFor(0.2);
    draw("battle-enemy-attack");
    EXPECT_GT(drawnBy("NormalAttack", {290, 630, 430, 770}), 100) << "the blow between enemy and guardian";
    d.runFor(0.25);  // it lands
    draw("battle-enemy-hit");
    EXPECT_GT(drawnBy("DamageReceivedBox", {410, 670, 530, 730}), 20) << "the damage box by the guardian";
    EXPECT_EQ(d.text("DamageReceived"), "2");
    EXPECT_EQ(d.text("MainSummonHP"), "HP:38/40");
    render();
    EXPECT_FALSE(near(at(694, kHpBarY), kHpFull, 25)) << "the HP bar has lost its end";
    EXPECT_GT(filled(kSpBarY, kSpFill), spBefore + 5) << "the SP bar has grown";
}

TEST_F(BattleShot, TheWinAndTheLossPopupsStandOverTheDimmedBattle) {
    fightIn("Forest");
    render();
    const Color beside = at(30, 900);
    for (int i = 0; i < 3; ++i) {
        fell();
        d.runFor(1.0);
    }
    d.runFor(1.5);
    draw("battle-win");
    ASSERT_TRUE(d.shown("PopupResult"));
    // The win raised the guardian's level: its box stands over the popup with a dim of
    // its own, and once closed the popup shows whole.
    ASSERT_TRUE(d.shown("BoxLevelup"));
    EXPECT_LT(lightness(at(90, 1100)), lightness(kLightPanel) - 60) << "the level-up box's dim over the popup";
    ASSERT_TRUE(d.tap("ButtonCloseLevelup"));
    d.runFor(0.5);
    render();
    EXPECT_TRUE(near(at(90, 1100), kLightPanel, 12)) << "the popup's panel";
    EXPECT_LT(lightness(at(30, 900)), lightness(beside) - 60) << "the dim layer behind it";
    if (renderer->hasFonts()) {
        EXPECT_GT(drawnBy("PopupResult", {200, 1050, 520, 1110}), 10) << "its title";
    }

    fightIn("Volcano");
    summon->currentHp = 1;
    calc->calculateReceiveDamage(1000, "normal");
    d.runFor(2.0);
    draw("battle-loss");
    ASSERT_TRUE(d.shown("PopupResult"));
    EXPECT_TRUE(near(at(90, 1100), kLightPanel, 12));
    EXPECT_TRUE(d.find("MusicBattleLOSE")->snd().isPlaying());
}

}  // namespace
}  // namespace numeria
