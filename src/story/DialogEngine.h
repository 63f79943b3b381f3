// DialogEngine: the story dialog player.
//
// One visit of the dialog scene plays one story event of a story::Script (the game's
// own unless a test hands it another). In order:
//   1. Start: the start values (no speaker, the text "....", step counter 1), the five
//      portraits hidden, "cur_scene" and "sel_nextGrade" read, the event chosen from the
//      game progress (StoryEventChoice.h), and the opening routine started.
//   2. Opening, 1 s later: the transition opens and the event's opening actions run
//      (backdrop, music, first location block). Only from then on are taps and the
//      skip button taken: a tap in the first second would otherwise stop the opening
//      and leave the screen closed for good.
//   3. Each accepted tap (changeChat) counts the step up, stops the player's routines
//      (the chapter-1 timer), shows the four character portraits (whether each is in
//      view is up to its flag), and performs the current step: an exam talk's preamble
//      first, then the step of that number in the current block, if the block has one.
//      A tap while a sentence is being typed is dropped, not queued.
//   4. The typewriter types a step's line one character a frame (Typewriter.h).
//   5. An exit step (or the skip) closes the transition, refuses every later tap and
//      loads the next scene 2 s later. The skip performs the event's skip actions once,
//      however often it is pressed.
//
// A story battle's energy is charged at the event's end (its last step or its skip),
// and only while the player still has it: without it nothing is charged or handed
// over, and the way leads back to the quest map, which then shows its not-enough-energy
// popup (story_keys::kStoryEnergyShort).
//
// With no story event for the progress (21 and above), the screen opens on the
// backdrop it starts with, taps only count up, and the scene's own City button is the
// way out. An exam talk for a grade the talks do not know (a hand-edited or damaged
// "sel_nextGrade") opens on the academy and plays nothing; it logs one line and the
// City button is the way out there too.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "common/SceneId.h"
#include "story/StoryScript.h"

namespace numeria {

class Animator;
class BackgroundChat;
class CharBethNormal;
class CharPhiNormal;
class CharProfNormal;
class CharStudentD;
class CharVectorNormal;
class CharacterPortrait;
class Element;
class ShowDialogEnemy1;
class ShowDialogGetCard;
class SoundSource;
class Transition;

class DialogEngine : public Component {
public:
    static constexpr float kChapterSeconds = 4.0f;  // the chapter-1 popup's stay before step 1

    explicit DialogEngine(const story::Script& script = story::gameStoryScript()) : script_(script) {}

    // What the dialog box shows; DialogName and DialogText copy them every frame.
    std::string charname;         // speaker label
    std::string chartext;         // the sentence typed so far
    std::string eventCat;         // story event key
    std::string eventLoc;         // current location block ("" until the opening sets one)
    std::string eventGrade;       // exam talk key, "sel_nextGrade" at the start
    int chatSeq = 1;              // the step performed last
    bool isType = false;          // a sentence is being typed: taps are dropped
    bool isEnableClick = true;    // false once an exit has begun
    bool isOpened = false;        // the screen has opened: taps and skip count from now
    bool isSkipped = false;       // the skip has been performed

    // Found by type at the start.
    CharPhiNormal* charPhiNormal = nullptr;
    CharBethNormal* charBethNormal = nullptr;
    CharProfNormal* charProfNormal = nullptr;
    CharVectorNormal* charVectorNormal = nullptr;
    CharStudentD* charStudentD = nullptr;
    BackgroundChat* backgroundChat = nullptr;
    Transition* transition = nullptr;
    ShowDialogGetCard* showDialogGetCard = nullptr;
    ShowDialogEnemy1* showDialogEnemy1 = nullptr;

    // Set by the scene.
    Element* prevGrade = nullptr;  // the grade-up popup's texts
    Element* currGrade = nullptr;
    Element* currGradeDesc = nullptr;
    Element* popupGradeUp = nullptr;
    Element* BackgroundBlackBlur = nullptr;  // the dark layer of the dim actions
    Element* popupTobeContinue = nullptr;
    Element* popupChapter1 = nullptr;
    Animator* animatorPhi = nullptr;  // "chatPhiShow"
    Animator* animatorBeth = nullptr;  // "chatBethShow"
    Animator* animatorProf = nullptr;  // "chatProfShow"
    Animator* animatorVector = nullptr;  // "chatVectorShow"
    Animator* animatorD = nullptr;  // "chatDShow"
    Animator* animatorEnemy1 = nullptr;  // "chatEnemy1Show"
    Animator* animatorPhiDragon = nullptr;  // "chatPhiDragonShow"
    Animator* getCard = nullptr;  // "isGet"
    SoundSource* musicPeacefull = nullptr;
    SoundSource* musicSad = nullptr;
    SoundSource* musicEnemy = nullptr;
    SoundSource* musicQuest = nullptr;
    SoundSource* musicCity = nullptr;
    SoundSource* musicLegendaryPhi = nullptr;
    SoundSource* musicOpening = nullptr;
    SoundSource* soundGetCard = nullptr;
    SoundSource* soundTyping = nullptr;
    std::string cardMinusDog;   // the card reveal's pictures
    std::string cardBun;
    std::string cardBinaryPhi;
    std::string guardianCross;  // the enemy portrait's picture

    void Start() override;

    // The tap on the dialog box.
    void changeChat();
    // The skip button.
    void skipDialog();

    bool hasStoryEvent() const { return event_ != nullptr; }
    // No talk to play through to an exit: the scene's City button is the way out.
    bool needsWayOut() const;
    bool isExamTalk() const { return eventCat == story::kExamEvent; }
    // Opened, no exit begun, nothing being typed, and a story to go on with.
    bool isWaitingForTap() const { return isOpened && isEnableClick && !isType && !needsWayOut(); }

private:
    Routine waitAnimation();
    Routine waitChaper1Hide();
    Routine TypeSentence(std::string sentence);

    void perform(const story::Step& step);
    void perform(const story::Actions& actions);
    void perform(const story::Action& action);
    void chargeEnergy(int points);
    void writeTutorialHandover(const story::Action& action);
    void lendGuardian();
    void exitTo(story::Exit exit);
    void leaveFor(SceneId next);

    CharacterPortrait* portrait(story::Who who) const;
    Animator* animator(story::Who who) const;
    SoundSource* music(story::Music track) const;
    Element* popup(story::Popup which) const;

    const story::Script& script_;
    const story::Event* event_ = nullptr;
    bool energyShort_ = false;  // this visit's story battle could not be paid
};

// The animator flag that brings a portrait into view ("chatPhiShow", ...).
std::string_view portraitFlag(story::Who who);

}  // namespace numeria
