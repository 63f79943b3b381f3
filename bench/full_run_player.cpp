/*
 * Drives the game through its own screens: it taps elements, lets game time run, and reads texts
 * and sprites back to decide what to do next. Small helpers move between scenes and throw a Stop
 * when the screen is not the expected one; battles, hub visits and exams are built on them, and
 * the two public entry points turn a Stop into failure_ and false. Battles feed a ladder of levels
 * won, which training climbs and exams draw on, so story chapters have to come before anything
 * that trains. Waits count game time and are bounded, so a stuck screen cannot hang the run.
 */
#include "full_run_player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "support/QuestionOnScreen.h"

namespace numeria {
namespace {

// The first failure of a run: thrown by any step, caught by play().
struct Stop {
    std::string why;
};

constexpr std::array<const char*, 6> kChapterFlags = {"flagStage1_grassland", "flagStage2_forest",
                                                      "flagStage3_river",     "flagStage4_desert",
                                                      "flagStage5_ruins",     "flagStage6_volcano"};
constexpr int kTraining = 6;  // training battles after a lost level

// The digits of a text read as one number (0 with none).
long digitsOf(const std::string& text) {
    long value = 0;
    // Digits on both sides of other characters join up: "1,234" gives 1234, but "3/12" gives 312,
    // so callers cut out the part they want first. The cast matters because isdigit is undefined
    // for negative char values, which the bytes of signs such as × can be.
    for (const char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) value = value * 10 + (c - '0');
    return value;
}

std::vector<std::string> linesOf(const std::string& text) {
    // Starts with one empty line, so back() is valid from the first character and an empty text
    // still gives one line.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// HP times ATK as the detail shows them, with the ability bonuses beside them.
long strengthOf(const std::string& status, const std::string& additional) {
    const std::vector<std::string> base = linesOf(status), extra = linesOf(additional);
    // Reads one line as a number, 0 when the line is missing. Only the bonus lines are read with a
    // sign, since digitsOf drops it.
    const auto at = [](const std::vector<std::string>& lines, std::size_t i, bool signed_) {
        if (i >= lines.size()) return 0L;
        const long v = digitsOf(lines[i]);
        return signed_ && lines[i].find('-') != std::string::npos ? -v : v;
    };
    return (at(base, 0, false) + at(extra, 0, true)) * (at(base, 3, false) + at(extra, 3, true));
}

// 1 for D up to 5 for S; an unknown sprite gives 0 and so sorts below every real grade.
int gradeRank(const std::string& sprite) {
    static const std::array<std::string, 5> kCards = {"cardGradeD", "cardGradeC", "cardGradeB", "cardGradeA",
                                                      "cardGradeS"};
    const auto it = std::find(kCards.begin(), kCards.end(), sprite);
    return it == kCards.end() ? 0 : static_cast<int>(it - kCards.begin()) + 1;
}

// Map levels to earn right answers on: their shares of +, -, x and / and their three
// enemies' HP together (as the end-to-end script weighs them).
struct AnswerLevel {
    const char* flag;
    int level;
    std::array<int, 4> rates;
    int hp;
};
constexpr AnswerLevel kAnswerLevels[] = {
    {"flagStage5_ruins", 6, {25, 25, 25, 25}, 2340},  {"flagStage5_ruins", 8, {15, 15, 35, 35}, 3220},
    {"flagStage4_desert", 8, {50, 0, 0, 50}, 1900},   {"flagStage4_desert", 7, {0, 50, 0, 50}, 1150},
    {"flagStage4_desert", 6, {30, 30, 0, 40}, 1080},  {"flagStage3_river", 7, {25, 25, 50, 0}, 1040},
};

}  // namespace

// [SECTION] Scenes

void FullRunPlayer::tap(const std::string& element) {
    // Any refused tap ends the run here. Where a refusal is expected, the code calls d_.tap
    // directly and ignores the result.
    if (const Result r = d_.tap(element); !r) throw Stop{"tap " + element + ": " + r.error};
}

void FullRunPlayer::press(const std::string& operation) {
    if (const Result r = d_.press(operation); !r) throw Stop{"press " + operation + ": " + r.error};
}

void FullRunPlayer::settle() {
    // At most 60 waits of 0.1 s, six game seconds. A transition still showing after that is no
    // failure here; the next tap or reach finds out.
    for (int i = 0; i < 60; ++i) {
        if (!d_.shown("Transition/animatorOpen") && !d_.shown("Transition/animatorClose")) return;
        d_.runFor(0.1);
    }
}

void FullRunPlayer::reach(const std::string& scene, double seconds) {
    // Steps frame by frame at 60 a second, so 10 seconds allow 600 frames. The scene is tested
    // before the first step, so being there already costs no frames.
    for (int f = 0; f < static_cast<int>(seconds * 60) && d_.sceneName() != scene; ++f) d_.step();
    if (d_.sceneName() != scene) throw Stop{"no " + scene + "; still in " + d_.sceneName()};
    settle();
}

void FullRunPlayer::toCity() {
    if (d_.sceneName() == "CityScene") return;
    // The map has its own operation for going back to the city; the other scenes share one.
    press(d_.sceneName() == "MapScene" ? "toCity" : "goToCity");
    reach("CityScene");
}

void FullRunPlayer::goToMap() {
    if (d_.sceneName() == "MapScene") return;
    toCity();
    tap("ToMap");
    reach("MapScene");
}

void FullRunPlayer::tell() {
    settle();
    d_.runFor(0.5);
    // Taps the box until the scene changes, for at most 20000 * 0.05 = 1000 game seconds. The
    // tap's result is ignored, since the box can go away between lines. Callers follow with
    // reach() for the scene they expect, which catches a dialog that did not end.
    for (int i = 0; i < 20000 && d_.sceneName() == "DialogScene"; ++i) {
        if (d_.shown("DialogBox")) d_.tap("DialogBox");
        d_.runFor(0.05);
    }
}

// [SECTION] Battles

void FullRunPlayer::answerOnce() {
    // No readable question means the band is between questions or the battle is over; a short wait
    // returns control to fight(), which looks for the result popup again.
    const std::optional<int> right = rightAnswerOnScreen(d_);
    if (!right) {
        d_.runFor(0.1);
        return;
    }
    if (const Result typed = typeAnswer(d_, *right); !typed) throw Stop{"answer: " + typed.error};
    // What the pad shows is compared before OK is pressed, so a digit that was lost or landed on
    // another question is not submitted. A mismatch is erased and the question read afresh on the
    // next call.
    if (d_.text("QuestionBand/Answer") != std::to_string(*right)) {
        for (int i = 0; i < 8 && !d_.text("QuestionBand/Answer").empty(); ++i) tap("AnswerPad/ButtonDelete");
        d_.runFor(0.1);
        return;
    }
    tap("AnswerPad/ButtonOK");
    // Waits up to four seconds for the answer to clear, so that the same question is not answered
    // twice. The popup ends the wait too, because a last answer may stay on the band.
    for (int i = 0; i < 40 && !d_.text("QuestionBand/Answer").empty() && !d_.shown("PopupResult"); ++i)
        d_.runFor(0.1);
}

// Fights the battle on screen to its result popup and leaves that popup open for the caller to
// close. The argument is 0 or 1 for the two tutorial battles and negative for an ordinary one;
// tutorials use neither the skill button in the main loop nor the bonus video.
bool FullRunPlayer::fight(int tutorial) {
    ++battles_;
    d_.runFor(1.0);
    press("PressStartBattle");
    d_.runFor(3.5);
    if (tutorial >= 0) {
        for (int i = 0; i < 400 && d_.shown("ShowTutorial"); ++i) {
            // The second tutorial points at the skill button at this stage, so that button is
            // tapped instead of the panel, and the explanation is over.
            if (tutorial == 1 && d_.shown("ArrowSkill")) {
                d_.runFor(0.5);
                tap("ButtonUseSkill");
                break;
            }
            tap("TutorialPanel");
            d_.runFor(0.1);
        }
    }
    bool revived = false;
    // Declared outside the loop so that its value tells the endings apart: a break leaves it below
    // 6000, and only a battle that ran out of turns reaches 6000.
    int n = 0;
    for (; n < 6000; ++n) {
        if (d_.shown("PopupResult")) {
            d_.runFor(1.0);
            if (d_.text("TextLevelEnd") == "BATTLE WIN!") break;
            // The same button offers a reward or a revival, so its text decides. A second loss, or
            // a loss with no revival on offer, ends the fight.
            if (revived || !d_.shown("ButtonRewardRevive") ||
                d_.text("TextRewardOrRevive").find("Revive") == std::string::npos)
                break;
            // A lost fight goes on after a video, against the enemies as they stood.
            revived = true;
            // The outcome is set before the tap that starts the video. If the popup is still there
            // after 20 seconds the revival did not take, and the fight counts as lost.
            d_.test().ads().setOutcome(StandInAdNetwork::Outcome::Reward);
            tap("ButtonRewardRevive");
            for (int i = 0; i < 200 && d_.shown("PopupResult"); ++i) d_.runFor(0.1);
            if (d_.shown("PopupResult")) break;
            d_.runFor(3.5);
            continue;
        }
        if (tutorial < 0 && d_.shown("ButtonUseSkill")) tap("ButtonUseSkill");
        answerOnce();
    }
    if (n == 6000) throw Stop{"a battle never ended"};
    d_.runFor(1.0);
    // Read again after the loop, since a revived fight can end in a win.
    const bool won = d_.text("TextLevelEnd") == "BATTLE WIN!";
    if (won && tutorial < 0 && d_.text("TextRewardOrRevive").find("+50%") != std::string::npos) {
        d_.test().ads().setOutcome(StandInAdNetwork::Outcome::Reward);
        tap("ButtonRewardRevive");
        d_.runFor(3.5);
    }
    return won;
}

// A battle just asked for: its talk told, if one comes first, then the fight, and the
// result button taken until the battle has left.
bool FullRunPlayer::fightAfterTalk() {
    // The battle may open with a talk or directly, so either scene ends the wait. If neither
    // comes, the reach() below stops the run.
    for (int i = 0; i < 100 && d_.sceneName() != "DialogScene" && d_.sceneName() != "BattleScene"; ++i)
        d_.runFor(0.1);
    if (d_.sceneName() == "DialogScene") tell();
    reach("BattleScene");
    const bool won = fight();
    tap("ButtonResult");
    for (int i = 0; i < 100 && d_.sceneName() == "BattleScene"; ++i) d_.runFor(0.1);
    return won;
}

bool FullRunPlayer::battleLevel(const Level& level) {
    d_.jumpClock(3600);  // an hour away: the energy has come back
    goToMap();
    tap(level.flag);
    d_.runFor(0.3);
    // Level 1 is not tapped: the stage's panel is relied on to open with it chosen.
    if (level.level != 1) tap("buttonLevel" + std::to_string(level.level));
    tap("buttonBattle");
    d_.runFor(0.3);
    const bool won = fightAfterTalk();
    // A level joins the ladder on its first win only, so replays in training do not change the
    // ladder's length.
    if (won && std::find(ladder_.begin(), ladder_.end(), level) == ladder_.end()) ladder_.push_back(level);
    // A boss win can lead to a dialog instead of the map, so the wait for the transition applies
    // on the map only.
    if (d_.sceneName() == "MapScene") settle();
    return won;
}

void FullRunPlayer::train(int battles) {
    // Climbs one rung after a win and drops two after a loss, within the ladder: on ten levels,
    // rung 7 lost gives 5, then a win gives 6. With an empty ladder nothing is fought.
    for (int i = 0; i < battles && !ladder_.empty(); ++i) {
        const int top = static_cast<int>(ladder_.size()) - 1;
        rung_ = std::clamp(rung_, 0, top);
        rung_ = battleLevel(ladder_[static_cast<std::size_t>(rung_)]) ? std::min(rung_ + 1, top)
                                                                      : std::max(0, rung_ - 2);
        goToMap();
    }
}

void FullRunPlayer::trainUp() {
    goToMap();
    // Stops once rung_ points at the top level, without requiring that level to be won again, or
    // after 400 battles. The cast to int comes before the subtraction, so an empty ladder gives -1
    // and ends the loop at once.
    for (int i = 0; i < 400 && rung_ < static_cast<int>(ladder_.size()) - 1; ++i) train(1);
}

void FullRunPlayer::winLevel(const Level& level) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        if (attempt || level.level == 8) d_.jumpClock(86400);  // the next day: the day's revives again
        if (battleLevel(level)) return;
        reach("MapScene");
        if (!ladder_.empty()) {
            // Training starts from the last level won, not from where rung_ was left. It lengthens
            // with the losses: 6 battles after each of the first three, then 12, 18 and 24.
            rung_ = static_cast<int>(ladder_.size()) - 1;
            train(kTraining * (1 + attempt / 3));
        }
    }
    throw Stop{level.flag + " " + std::to_string(level.level) + " was lost twelve times"};
}

// The argument indexes kChapterFlags, so 0 is the first chapter. Level 8 is the boss: winning it
// leads to the story dialog and then the city, where the other levels return to the map.
void FullRunPlayer::playChapter(int chapter) {
    for (int l = 1; l <= 8; ++l) {
        winLevel({kChapterFlags[static_cast<std::size_t>(chapter)], l});
        for (int i = 0; i < 100 && d_.sceneName() == "BattleScene"; ++i) d_.runFor(0.1);
        if (l < 8) reach("MapScene");
    }
    reach("DialogScene");
    tell();
    reach("CityScene");
}

// [SECTION] Hub screens

// One draw at the summoning circle by its button (a free draw's video watched to its
// end), the result looked at and closed. False when the circle refuses it.
bool FullRunPlayer::drawOnce(const std::string& button) {
    d_.test().ads().setOutcome(StandInAdNetwork::Outcome::Reward);
    tap(button);
    // Either the result's button or the offer popup ends the wait. If neither appears within 15
    // seconds, the tap below fails and stops the run.
    for (int i = 0; i < 150 && !d_.shown("drawSummonButton") && !d_.shown("PopupOffer"); ++i) d_.runFor(0.1);
    if (d_.shown("PopupOffer")) return false;
    tap("drawSummonButton");
    d_.runFor(2.5);
    tap("buttonBackResult");
    d_.runFor(0.5);
    return true;
}

// Must begin in the city, as it does not go there itself. A refusal stops the run here, while
// rareDraws() takes it as the end of its draws.
void FullRunPlayer::freeDraw() {
    tap("ToSummon");
    reach("SummonScene");
    if (!drawOnce("buttonNormalSummon")) throw Stop{"the free draw was refused"};
    tap("BackToCity");
    reach("CityScene");
}

void FullRunPlayer::rareDraws() {
    toCity();
    tap("ToSummon");
    reach("SummonScene");
    // Gems and cost are read again before each draw, so the draws end when the gems no longer
    // cover the price, or after ten.
    for (int n = 0; n < 10 && digitsOf(d_.text("CurrencyHeader/textGem")) >= digitsOf(d_.text("textCostGemRare"));
         ++n) {
        if (!drawOnce("buttonRareSummon")) break;
    }
    tap("BackToCity");
    reach("CityScene");
}

void FullRunPlayer::shopPurchase(const std::string& name) {
    toCity();
    tap("ToShop");
    reach("ShopScene");
    tap("ButtonCardStore");
    d_.runFor(0.5);
    // Slots are numbered from 1, so 0 stands for not found and keeps the search going over three
    // pages of five cards.
    int slot = 0;
    for (int page = 0; page < 3 && !slot; ++page) {
        for (int n = 1; n <= 5 && !slot; ++n)
            if (d_.text("ShopCardName" + std::to_string(n)) == name) slot = n;
        if (!slot) {
            tap("ShopArrowRight");
            d_.runFor(0.3);
        }
    }
    if (!slot) throw Stop{"no card " + name + " in the store"};
    const long gold = digitsOf(d_.text("CurrencyHeader/textGold"));
    tap("ShopSlot" + std::to_string(slot));
    d_.runFor(0.3);
    tap("ButtonYesBuy");
    d_.runFor(0.5);
    // Gold must have dropped. This catches a purchase that was refused although each tap went
    // through.
    if (digitsOf(d_.text("CurrencyHeader/textGold")) >= gold) throw Stop{"buying " + name + " charged nothing"};
    tap("BackToCity");
    reach("CityScene");
}

void FullRunPlayer::enhance() {
    toCity();
    tap("ToHome");
    reach("HomeScene");
    tap("MenuEnhance");
    d_.runFor(0.5);
    std::vector<int> filled;
    for (int n = 1; n <= 12; ++n)
        if (d_.sprite("ShowEnhanceSlot" + std::to_string(n)) != "iconBlankGuardian") filled.push_back(n);
    if (filled.size() < 3) throw Stop{"too few guardians to enhance with"};
    // Takes the first filled slot and the last two: with 1 to 4 filled these are 1, 3 and 4. Three
    // guardians are the minimum for the picks to be different slots.
    for (const int slot : {filled.front(), filled[filled.size() - 2], filled.back()}) {
        tap("EnhanceSlot" + std::to_string(slot));
        d_.runFor(0.2);
        tap("ButtonYesSelectEnhance");
        d_.runFor(0.2);
    }
    tap("ShowEnhanceButton");
    d_.runFor(1.0);
    if (!d_.shown("PopupSuccess")) throw Stop{"no enhancement"};
    tap("ButtonCloseSuccess");
    d_.runFor(0.3);
}

// Lists the collection by selecting each filled slot and reading its detail. With stay set it
// remains on the home screen at the last page, which equipBest() relies on to page back.
std::vector<FullRunPlayer::Owned> FullRunPlayer::guardians(bool stay) {
    toCity();
    tap("ToHome");
    reach("HomeScene");
    tap("MenuEquip");
    d_.runFor(0.5);
    std::vector<Owned> out;
    for (int page = 1; page < 40; ++page) {
        for (int n = 1; n <= 12; ++n) {
            if (d_.sprite("ShowEnhanceSlot" + std::to_string(n)) == "iconBlankGuardian") continue;
            tap("SlotSelect" + std::to_string(n));
            out.push_back({page, n, gradeRank(d_.sprite("ShowCardGrade")),
                           strengthOf(d_.text("selectedGuardianStatus"), d_.text("selectedGuardianStatusAdditional")),
                           d_.sprite("ButtonEquip") == "equipDisabled", d_.text("selectedGuardianName")});
        }
        const std::string shown = d_.text("selectedPage");
        // The arrow may do nothing on the last page, so its result is ignored; an unchanged page
        // text is what ends the walk.
        d_.tap("ArrowRight");
        d_.runFor(0.3);
        if (d_.text("selectedPage") == shown) break;
    }
    if (!stay) {
        press("goToCity");
        reach("CityScene");
    }
    return out;
}

bool FullRunPlayer::equipBest() {
    const std::vector<Owned> every = guardians(true);
    if (every.empty()) throw Stop{"no guardian in the collection"};
    const Owned& best = *std::max_element(every.begin(), every.end(), [](const Owned& a, const Owned& b) {
        // Grade decides first and strength only breaks ties: grade C with strength 900 beats grade
        // D with 5000.
        return std::pair(a.grade, a.strength) < std::pair(b.grade, b.strength);
    });
    const bool changed = !best.equipped;
    if (changed) {
        // Pages back from the end of the collection. Only the front of the page text is read,
        // because digitsOf would join digits further along to the page number.
        for (int i = 0; i < 40 && digitsOf(d_.text("selectedPage").substr(0, 8)) > best.page; ++i) {
            tap("ArrowLeft");
            d_.runFor(0.3);
        }
        tap("SlotSelect" + std::to_string(best.slot));
        tap("ButtonEquip");
        d_.runFor(0.3);
        if (d_.sprite("ButtonEquip") != "equipDisabled") throw Stop{best.name + " was not equipped"};
        rung_ = 0;  // a new guardian starts its training at the bottom
    }
    press("goToCity");
    reach("CityScene");
    return changed;
}

std::string FullRunPlayer::academy() {
    toCity();
    d_.jumpClock(3600);  // energy for the exam
    tap("ToAcademy");
    reach("AcademyScene");
    d_.runFor(0.5);
    const std::string title = d_.text("ExamTitle");
    // The grade is the title's last word. With no space, rfind gives npos and adding 1 wraps to 0,
    // so the whole title is returned.
    return title.substr(title.rfind(' ') + 1);
}

// Fights 15 battles on the won level that best fills the gaps, then leaves it to gradeExam() to
// read the record again. The ladder must not be empty, since its last level is the fallback.
void FullRunPlayer::earnAnswers(const std::vector<int>& counts, int number) {
    std::array<int, 4> shortOf{};
    for (std::size_t i = 0; i < 4; ++i) shortOf[i] = std::max(0, number - counts[i]);
    std::optional<Level> best;
    long bestWorth = -1;
    for (const AnswerLevel& a : kAnswerLevels) {
        const Level level{a.flag, a.level};
        if (std::find(ladder_.begin(), ladder_.end(), level) == ladder_.end()) continue;
        long worth = 0;
        // Each operation's share is weighted by the answers still missing, then the sum by the
        // enemies' HP. Short of ten x and ten /, level 8 of the ruins gives (350 + 350) * 3220 =
        // 2254000 and level 7 of the river 500 * 1040 = 520000.
        for (std::size_t i = 0; i < 4; ++i) worth += static_cast<long>(a.rates[i]) * shortOf[i];
        worth *= a.hp;
        if (worth > bestWorth) bestWorth = worth, best = level;
    }
    if (!best) best = ladder_.back();
    for (int i = 0; i < 15; ++i)
        if (!battleLevel(*best)) train(kTraining);
}

void FullRunPlayer::gradeExam(const std::string& grade, const std::string& next) {
    bool open = false;
    for (int attempt = 0; attempt < 80 && !open; ++attempt) {
        if (academy() != grade) throw Stop{"the academy does not show grade " + grade};
        const std::string want = d_.text("ExamReqDesc");
        const std::string have = d_.text("ExamCurrent");
        const int number = static_cast<int>(digitsOf(want));
        if (want.find("WIN") != std::string::npos) {
            const int wins = static_cast<int>(digitsOf(have));
            open = wins >= number;
            if (!open) {
                goToMap();
                // Two battles more than the missing wins, at most 40 a round: 30 wanted and 12 won
                // gives 20. Losses do not count, so the record is read again before the exam is
                // taken as open.
                train(std::min(number - wins + 2, 40));
            }
            continue;
        }
        // "Your record: \n(+):a (-):b (×):c (÷):d"
        std::vector<int> counts;
        // Each count runs from "):" to the next space, so "(+):12 (-):7" gives 12 and 7. The last
        // one has no space after it; the length then comes out huge and substr stops at the end of
        // the text.
        for (std::size_t at = have.find("):"); at != std::string::npos; at = have.find("):", at + 2))
            counts.push_back(static_cast<int>(digitsOf(have.substr(at + 2, have.find(' ', at + 2) - at - 2))));
        if (counts.size() != 4) throw Stop{"the academy's record reads " + have};
        // The smallest count decides, as every operation has to reach the number.
        open = *std::min_element(counts.begin(), counts.end()) >= number;
        if (!open) {
            goToMap();
            earnAnswers(counts, number);
        }
    }
    if (!open) throw Stop{"the " + next + " exam never opened"};
    for (int attempt = 0; attempt < 8; ++attempt) {
        // The first attempt is already in the academy from the loop above. Later ones come from
        // training on the map, so they go back there, a day on.
        if (attempt) {
            d_.jumpClock(86400);
            academy();
        }
        tap("buttonStartExam");
        d_.runFor(0.3);
        tap("ButtonYes");
        const bool won = fightAfterTalk();
        if (d_.sceneName() == "DialogScene") tell();
        if (won) {
            // The win counts only once the academy shows the next grade, which the following exam
            // expects to find.
            if (academy() != next) throw Stop{"the academy does not show grade " + next + " after its exam"};
            press("goToCity");
            reach("CityScene");
            return;
        }
        goToMap();
        train(kTraining * 2);
    }
    throw Stop{"the " + next + " exam was lost eight times"};
}

void FullRunPlayer::mergeFragments() {
    // Each round looks for a slot with eight fragments and, finding none, fights the boss of the
    // fifth chapter ten times for more. That chapter must have been played by then. The method
    // returns after a single merge.
    for (int attempt = 0; attempt < 40; ++attempt) {
        toCity();
        tap("ToSummon");
        reach("SummonScene");
        tap("buttonFragments");
        d_.runFor(0.5);
        for (int slot = 1; slot <= 12; ++slot) {
            const std::string k = std::to_string(slot);
            if (!d_.shown("fragmentSlot" + k)) continue;
            tap("fragmentSlot" + k);
            if (digitsOf(d_.text("textFragmentCount" + k)) < 8) continue;
            const std::string name = d_.text("FragmentGuardianName");
            tap("ShowButtonSummonFragment");
            d_.runFor(4.5);
            // A prefix test: the result may carry more text after the guardian's name.
            if (d_.text("FragmentResultName").rfind(name, 0) != 0) throw Stop{"the merge of " + name + " failed"};
            tap("ButtonCloseFragmentPopup");
            d_.runFor(0.3);
            tap("buttonBackFragment");
            d_.runFor(0.3);
            tap("BackToCity");
            reach("CityScene");
            return;
        }
        tap("buttonBackFragment");
        d_.runFor(0.3);
        tap("BackToCity");
        reach("CityScene");
        goToMap();
        const Level boss{kChapterFlags[4], 8};
        for (int i = 0; i < 10; ++i)
            if (!battleLevel(boss)) train(kTraining);
    }
    throw Stop{"never eight fragments of one species"};
}

// [SECTION] The run

void FullRunPlayer::opening() {
    d_.load("LogoStoryScene");
    // The logo story and the cover's way to the first dialog get 120 seconds each instead of the
    // usual ten.
    reach("CoverScene", 120);
    press("clickFromCover");
    reach("DialogScene", 120);
    for (int tutorial = 0; tutorial < 2; ++tutorial) {
        tell();
        reach("BattleScene");
        if (!fight(tutorial)) throw Stop{"a tutorial battle was lost"};
        tap("ButtonResult");
        reach("DialogScene");
    }
    tell();
    reach("CityScene");
    freeDraw();
}

// Uses the same opening and chapter code as the full run. Neither entry point clears ladder_,
// rung_ or battles_, so a second play on the same object would go on from them.
bool FullRunPlayer::playFirstChapter() {
    try {
        opening();
        playChapter(0);
        return true;
    } catch (const Stop& stop) {
        failure_ = stop.why;
        return false;
    }
}

bool FullRunPlayer::play() {
    try {
        opening();
        // The order carries the later steps: these chapters fill the ladder that exam training
        // needs, and the fifth has to be played before its boss is fought for fragments. trainUp()
        // runs only when a different guardian was equipped, as that resets the rung.
        for (int n = 0; n < 3; ++n) playChapter(n);
        shopPurchase("Divide Slime");
        enhance();
        gradeExam("E", "D");
        rareDraws();
        if (equipBest()) trainUp();
        playChapter(3);
        gradeExam("D", "C");
        playChapter(4);
        gradeExam("C", "B");
        gradeExam("B", "A");
        mergeFragments();
        gradeExam("A", "S");
        rareDraws();
        if (equipBest()) trainUp();
        playChapter(5);
        return true;
    } catch (const Stop& stop) {
        failure_ = stop.why;
        return false;
    }
}

}  // namespace numeria
