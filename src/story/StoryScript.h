// StoryScript: the story as data, and the words a writer writes it in.
//
// The dialog player (DialogEngine) plays one story event per visit of the dialog
// scene. Everything it says and does comes from here; the player only knows how to
// perform the action kinds below, so a writer changes a line or adds a step by editing
// a table and never the player.
//
//   story event   what one visit plays, named by its key ("begining", "grasslandEnter";
//                 the exam talks are the event "battle_exam" with a grade, "D" .. "SWIN").
//                 A StoryEvent row says how the visit opens (backdrop, music, the first
//                 location block) and what the skip button does.
//   location      one block of an event ("home", "city", "quest", ...); blocks switch
//   block         with goTo(). An exam talk is a block whose location is its grade, and
//                 its everyTap actions (the exam preamble) run before each of its steps.
//   step          one numbered entry of a block, performed by one accepted tap: the
//                 speaker label, then its actions in the order written, then its line,
//                 which the typewriter types one character a frame.
//
// A step reads like a row of the script:
//
//   //  step speaker            actions                                      line
//       {3,  "Beth",            {show(Beth), face(Beth, Smile)},             "Let's have a contest!"},
//       {13, "",                {hide(Phi), dimOn(), giftSound(), card(cardMinusDog)},
//                                                                            "(You receive Minus Dog Card!)"},
//       {16, kKeep,             {tutorialHandover("tutorSlime1", "tutorSlime2", 3), exitTo(ToBattle)}, kKeep},
//
// with `using enum` of the enumerations below (their names never clash).
//
// kKeep in the speaker or line column keeps the label or sentence already on screen;
// "" clears it. The first tap after a block switch performs step 2 (the switch leaves
// the step counter at 1), unless the switch says otherwise (goTo("grassland", 0)).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/StoryStep.h"

namespace numeria::story {

// [SECTION] What the actions name
// The portrait flags: Student is the exam student's portrait (the script's "D"), Enemy
// the enemy portrait, Dragon the picture of Phi's dragon.
enum class Who { Phi, Beth, Prof, Vector, Student, Enemy, Dragon };
// Expressions of the four character portraits (not every character has every one).
enum class Face { Normal, Smile, Sad, Shock, Shy, Focus, Angry, Serious, Wounded };
// The looks of the exam student's portrait.
enum class Look { E, D, C, B, A };
// The fourteen backdrops, in the order the backdrop component holds them.
enum class Place { Home, City, Academy, Quest, Grassland, Forest, River, Desert, Ruins, Volcano, Castle, Portal, Island, Stadium };
inline constexpr int kPlaceCount = 14;
// The seven music tracks, named as their sound sources.
enum class Music { musicPeacefull, musicSad, musicEnemy, musicQuest, musicCity, musicLegendaryPhi, musicOpening };
inline constexpr int kMusicCount = 7;
// The cards the card reveal shows.
enum class Card { cardMinusDog, cardBinaryPhi, cardBun };
// The dialog scene's popups.
enum class Popup { popupChapter1, popupGradeUp, popupTobeContinue };
// The texts of the grade-up popup.
enum class GradeUpText { Prev, Curr, Desc };
// Where an event ends.
enum class Exit { ToBattle, ToCity, ToAcademy };

// [SECTION] The action kinds
enum class Act {
    Show, Hide,                 // a portrait flag true / false (who)
    Expression,                 // a character portrait's expression (who, face)
    Student,                    // the student portrait's look (look)
    StudentShow, StudentHide,   // the student portrait's own show and hide
    Backdrop,                   // every backdrop hidden, then one shown (place)
    BackdropShow, BackdropHide, // one backdrop alone (place)
    DimOn, DimOff,              // the dark layer over the backdrop
    Play, Stop,                 // a music track (music)
    GiftSound,                  // the gift sound
    CardReveal, CardRevealOff,  // the card reveal with a card (card) / out of view
    EnemyPicture,               // the enemy portrait takes Cross's picture
    PopupShow, PopupHide,       // a popup (popup)
    GradeUpSet,                 // a text of the grade-up popup (gradeText, text)
    Progress,                   // game progress := the step (number)
    Energy,                     // the story battle's energy: number points
    StoryBattleHandover,        // "cur_scene" "battle", "sel_nextGrade" ""
    TutorialHandover,           // a tutorial battle's hand-over (text, text2, number)
    LendGuardian,               // the second tutorial's lent dragon
    RewardGuardian,             // the last exam's reward guardian
    NextGrade,                  // "sel_nextGrade" := text
    GoTo,                       // location block := text, step counter := number
    ExitTo,                     // the event's end (exit)
    ChapterTimer,               // starts the chapter-1 timer (the opening of "begining")
};

struct Action {
    Act act{};
    Who who{};
    Face face{};
    Look look{};
    Place place{};
    Music music{};
    Card card{};
    Popup popup{};
    GradeUpText gradeText{};
    Exit exit{};
    int number = 0;
    std::string_view text{};
    std::string_view text2{};
};

// [SECTION] Writing actions
constexpr Action show(Who w) { return {.act = Act::Show, .who = w}; }
constexpr Action hide(Who w) { return {.act = Act::Hide, .who = w}; }
constexpr Action face(Who w, Face f) { return {.act = Act::Expression, .who = w, .face = f}; }
constexpr Action student(Look l) { return {.act = Act::Student, .look = l}; }
constexpr Action studentShow() { return {.act = Act::StudentShow}; }
constexpr Action studentHide() { return {.act = Act::StudentHide}; }
constexpr Action backdrop(Place p) { return {.act = Act::Backdrop, .place = p}; }
constexpr Action showBackdrop(Place p) { return {.act = Act::BackdropShow, .place = p}; }
constexpr Action hideBackdrop(Place p) { return {.act = Act::BackdropHide, .place = p}; }
constexpr Action dimOn() { return {.act = Act::DimOn}; }
constexpr Action dimOff() { return {.act = Act::DimOff}; }
constexpr Action play(Music m) { return {.act = Act::Play, .music = m}; }
constexpr Action stop(Music m) { return {.act = Act::Stop, .music = m}; }
constexpr Action giftSound() { return {.act = Act::GiftSound}; }
constexpr Action card(Card c) { return {.act = Act::CardReveal, .card = c}; }
constexpr Action cardOff() { return {.act = Act::CardRevealOff}; }
constexpr Action enemyPicture() { return {.act = Act::EnemyPicture}; }
constexpr Action popupShow(Popup p) { return {.act = Act::PopupShow, .popup = p}; }
constexpr Action popupHide(Popup p) { return {.act = Act::PopupHide, .popup = p}; }
constexpr Action gradeUpText(GradeUpText t, std::string_view value) {
    return {.act = Act::GradeUpSet, .gradeText = t, .text = value};
}
constexpr Action progress(StoryStep step) { return {.act = Act::Progress, .number = stepValue(step)}; }
// The energy a story battle costs, charged at the event's end: energy(2).
constexpr Action energy(int points) { return {.act = Act::Energy, .number = points}; }
constexpr Action storyBattleHandover() { return {.act = Act::StoryBattleHandover}; }
constexpr Action tutorialHandover(std::string_view enemy12, std::string_view enemy3, int numberEnemy) {
    return {.act = Act::TutorialHandover, .number = numberEnemy, .text = enemy12, .text2 = enemy3};
}
constexpr Action lendGuardian() { return {.act = Act::LendGuardian}; }
constexpr Action rewardGuardian() { return {.act = Act::RewardGuardian}; }
constexpr Action nextGrade(std::string_view grade) { return {.act = Act::NextGrade, .text = grade}; }
constexpr Action goTo(std::string_view location, int step = 1) { return {.act = Act::GoTo, .number = step, .text = location}; }
constexpr Action exitTo(Exit e) { return {.act = Act::ExitTo, .exit = e}; }
constexpr Action chapterTimer() { return {.act = Act::ChapterTimer}; }

// [SECTION] Steps, blocks, events
using Actions = std::vector<Action>;

// The speaker or line column of a step that leaves what is on screen.
inline constexpr std::nullopt_t kKeep = std::nullopt;

struct Step {
    int number = 0;                          // the step counter after the tap
    std::optional<std::string_view> speaker;  // kKeep: the label stays
    Actions actions;                          // in the order they are performed
    std::optional<std::string_view> line;     // kKeep: the sentence stays; "" clears it
};

struct Block {
    std::string_view event;     // event key ("battle_exam" for the exam talks)
    std::string_view location;  // location block, or the exam talk's grade
    Actions everyTap;           // before every step, also a step number the block lacks
    std::vector<Step> steps;

    const Step* step(int number) const;
};

// How a visit of an event opens, and what its skip does. An exam talk's row has its
// grade; the exam row with the grade kOtherGrades serves every grade without a row.
struct Event {
    std::string_view event;
    std::string_view grade;  // exam talks only
    Actions opening;         // after the screen opened
    Actions skip;
};
inline constexpr std::string_view kOtherGrades = "*";

// One story: its events and its blocks. The game's own is gameStoryScript(); a test may
// play a small one of its own.
struct Script {
    std::vector<Event> events;
    std::vector<Block> blocks;

    // The event row for a visit (the grade matters for "battle_exam" only), or null.
    const Event* event(std::string_view key, std::string_view grade) const;
    const Block* block(std::string_view event, std::string_view location) const;
};

// The event key of the exam talks.
inline constexpr std::string_view kExamEvent = "battle_exam";

// The game's story: the event rows (StoryEventTable.cpp) and the script's blocks.
const Script& gameStoryScript();
std::vector<Event> gameStoryEvents();
std::vector<Block> gameStoryBlocks();

}  // namespace numeria::story
