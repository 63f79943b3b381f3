/*
 * Plays one story event as data: Start picks the event, and from then on everything visible
 * happens through perform, which splits a step into speaker, actions and typed line and sends each
 * action to the scene, the save or the handover keys. The opening, the taps and the skip all feed
 * that same path. Taps look their step up by chatSeq in the block named by eventLoc, and both are
 * moved by the GoTo action. The flags isOpened, isEnableClick and isType gate the input, while
 * energyShort_ carries the result of the energy check on to the later handover and exit actions.
 */
#include "story/DialogEngine.h"

#include <array>
#include <vector>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "engine/Settings.h"
#include "common/AddNewGuardian.h"
#include "data/SettingKeys.h"
#include "common/BattleHandover.h"
#include "common/SceneChange.h"
#include "common/Transition.h"
#include "save/SaveSystem.h"
#include "story/BackgroundChat.h"
#include "story/DialogPortraits.h"
#include "story/StoryEventChoice.h"
#include "story/Typewriter.h"

namespace numeria {
namespace {

using story::Act;

// Indexed by the value of story::Who, so the order must stay Phi, Beth, Prof, Vector, Student,
// Enemy, Dragon. An entry out of place would slide in the wrong portrait without any error.
constexpr std::array<std::string_view, 7> kPortraitFlags = {
    "chatPhiShow", "chatBethShow", "chatProfShow", "chatVectorShow", "chatDShow", "chatEnemy1Show", "chatPhiDragonShow",
};

// The species and first ability of the lent dragon (Legend Binary Emperon, Truth Chain)
// and of the last exam's reward (Legend Bun, Truth Chain).
constexpr int kLentSpecies = 16;
constexpr int kLentExp = 100000;
constexpr int kRewardSpecies = 161;
constexpr int kTruthChain = 96;
constexpr std::string_view kLastExamWon = "SWIN";  // the talk after the last exam

// This and the two helpers below pass over a null target, so a scene that lacks one of these parts
// still plays the rest of the step.
void setShown(Element* e, bool shown) {
    if (e) e->setShown(shown);
}

void setPicture(PictureHolder* holder, const std::string& sprite) {
    if (holder) holder->setSprite(sprite);
}

void setText(Element* e, std::string_view value) {
    if (e) e->txt().value = std::string(value);
}

}  // namespace

// The scene builder names its slides with this same function, which keeps the flag set here and
// the flag watched there identical. The index is not checked: a new story::Who value needs a new
// entry in the table first.
std::string_view portraitFlag(story::Who who) { return kPortraitFlags[static_cast<std::size_t>(who)]; }

void DialogEngine::Start() {
    Scene& s = scene();
    charPhiNormal = s.findObjectOfType<CharPhiNormal>();
    charBethNormal = s.findObjectOfType<CharBethNormal>();
    charProfNormal = s.findObjectOfType<CharProfNormal>();
    charVectorNormal = s.findObjectOfType<CharVectorNormal>();
    charStudentD = s.findObjectOfType<CharStudentD>();
    backgroundChat = s.findObjectOfType<BackgroundChat>();
    showDialogGetCard = s.findObjectOfType<ShowDialogGetCard>();
    showDialogEnemy1 = s.findObjectOfType<ShowDialogEnemy1>();

    charname = "";
    chatSeq = 1;
    chartext = "....";
    isType = false;
    isEnableClick = true;

    for (DialogPortrait* p : std::initializer_list<DialogPortrait*>{charPhiNormal, charBethNormal, charProfNormal,
                                                                   charVectorNormal, charStudentD})
        if (p) p->hide();

    // eventCat is read from the handover first because chooseStoryEvent takes it as an input next
    // to the progress; its answer then replaces it. The lookup in script_ needs that final value
    // and the grade, so these four lines cannot change places.
    eventCat = handover::kCurScene.get();
    eventGrade = handover::kNextGrade.get();
    eventCat = chooseStoryEvent(SaveSystem::LoadGameProgress().progress, eventCat);
    event_ = script_.event(eventCat, eventGrade);
    // The last exam's after-talk stores its reward guardian only at its end; until then
    // the reward is marked pending, so a game closed meanwhile still gets it (the
    // academy gives a pending one on its next visit).
    if (isExamTalk() && eventGrade == kLastExamWon) story_keys::kLegendRewardPending.set(1);
    // Must follow the lookup of event_, which needsWayOut tests first.
    if (isExamTalk() && needsWayOut())
        Log::line("DIALOG: no exam talk for the grade \"" + eventGrade + "\"; the City button leads out");

    transition = s.findObjectOfType<Transition>();
    startRoutine(waitAnimation());
}

bool DialogEngine::needsWayOut() const {
    // An ordinary event counts as playable as soon as it exists, since its opening chooses the
    // block. An exam talk is found by grade instead, so its block has to exist as well.
    return !event_ || (isExamTalk() && !script_.block(story::kExamEvent, eventGrade));
}

Routine DialogEngine::waitAnimation() {
    co_await wait(kOpenDelay);
    if (transition) transition->openScreen();
    if (event_) perform(event_->opening);
    isOpened = true;
}

Routine DialogEngine::waitChaper1Hide() {
    // The counter is 0 or less only when a GoTo has put it there and no step has followed. If it
    // stands at 0 when the wait ends, changeChat raises it to 1 and performs step 1, as a tap
    // would. A counter already at 1 or more leaves the story where it is.
    co_await wait(kChapterSeconds);
    if (chatSeq <= 0) changeChat();
}

// Performs the next step, or does nothing at all while one of the gates is closed. The routines
// are stopped before the step is performed, so a line or timer started by the new step survives.
// Because isType is false by then, no half-typed sentence is cut off; stopping one would leave
// isType true and block every later tap.
void DialogEngine::changeChat() {
    if (!isOpened || !isEnableClick || isType) return;
    ++chatSeq;
    stopAllRoutines();
    // The exam student is left out here: only the StudentShow and StudentHide actions change its
    // scale after Start.
    for (DialogPortrait* p : std::initializer_list<DialogPortrait*>{charPhiNormal, charBethNormal, charProfNormal,
                                                                   charVectorNormal})
        if (p) p->show();

    // An exam talk takes its block from the grade and ignores eventLoc, so a GoTo inside one moves
    // only the step counter.
    const story::Block* block = isExamTalk() ? script_.block(story::kExamEvent, eventGrade)
                                             : script_.block(eventCat, eventLoc);
    if (!block) return;
    // Runs even when the block has no step of this number, so a tap past the last step still
    // performs these actions.
    perform(block->everyTap);
    if (const story::Step* step = block->step(chatSeq)) perform(*step);
}

void DialogEngine::skipDialog() {
    // Unlike changeChat this does not look at isType, so the skip also works in the middle of a
    // sentence.
    if (!isOpened || !isEnableClick || isSkipped || !event_) return;
    isSkipped = true;
    perform(event_->skip);
}

// The sentence is taken by value because perform hands in a temporary: a reference would dangle
// once the routine had suspended.
Routine DialogEngine::TypeSentence(std::string sentence) {
    isType = true;
    play(soundTyping);
    chartext.clear();
    const std::vector<TypedPiece> pieces = typingPieces(sentence);  // views into the frame's own copy
    // Each piece stays for its own number of frames before the next one appears. With pieces of 1,
    // 1 and 3 frames, the texts are added in frames 0, 1 and 2, two extra frames follow, and the
    // wait after the loop makes it 5 frames in all before taps count again. An empty sentence has
    // no pieces and ends without waiting a frame.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) co_await nextFrame();
        chartext += pieces[i].text;
        for (int extra = 1; extra < pieces[i].frames; ++extra) co_await nextFrame();
    }
    if (!pieces.empty()) co_await nextFrame();
    isType = false;
    if (soundTyping) soundTyping->stop();
}

void DialogEngine::perform(const story::Step& step) {
    // A step without a speaker keeps the name already on the plate, so consecutive lines of one
    // character need to name it only once.
    if (step.speaker) charname = std::string(*step.speaker);
    perform(step.actions);
    if (step.line) startRoutine(TypeSentence(std::string(*step.line)));
}

void DialogEngine::perform(const story::Actions& actions) {
    // Strictly in list order, which scripts depend on: an Energy action has to stand before the
    // StoryBattleHandover and ExitTo that read its result.
    for (const story::Action& a : actions) perform(a);
}

void DialogEngine::perform(const story::Action& a) {
    switch (a.act) {
        case Act::Show: setFlag(animator(a.who), portraitFlag(a.who), true); break;
        case Act::Hide: setFlag(animator(a.who), portraitFlag(a.who), false); break;
        // The student, the enemy and the dragon have no CharacterPortrait, so an expression asked
        // of them ends in the log line too.
        case Act::Expression:
            if (CharacterPortrait* p = portrait(a.who); !p || !p->setExpression(a.face))
                Log::line("STORY: " + eventCat + " step " + std::to_string(chatSeq) + " asks for an expression \"" +
                          std::string(faceName(a.face)) + "\" that portrait has no picture for; it keeps its picture");
            break;
        case Act::Student:
            if (charStudentD) charStudentD->setLook(a.look);
            break;
        case Act::StudentShow:
            if (charStudentD) charStudentD->show();
            break;
        case Act::StudentHide:
            if (charStudentD) charStudentD->hide();
            break;
        // Backdrop replaces whatever is shown, while BackdropShow and BackdropHide change one
        // place and leave the others as they are.
        case Act::Backdrop:
            if (backgroundChat) {
                backgroundChat->hideAllBackground();
                backgroundChat->show(a.place);
            }
            break;
        case Act::BackdropShow:
            if (backgroundChat) backgroundChat->show(a.place);
            break;
        case Act::BackdropHide:
            if (backgroundChat) backgroundChat->hide(a.place);
            break;
        case Act::DimOn: setShown(BackgroundBlackBlur, true); break;
        case Act::DimOff: setShown(BackgroundBlackBlur, false); break;
        case Act::Play: play(music(a.music)); break;
        case Act::Stop:
            if (SoundSource* m = music(a.music)) m->stop();
            break;
        case Act::GiftSound: play(soundGetCard); break;
        // The picture is set before the flag, so the card already carries it when it starts to
        // slide in. A card that is neither of the two named ones gets cardBun.
        case Act::CardReveal: {
            const std::string& picture = a.card == story::Card::cardMinusDog    ? cardMinusDog
                                         : a.card == story::Card::cardBinaryPhi ? cardBinaryPhi
                                                                                : cardBun;
            setPicture(showDialogGetCard, picture);
            setFlag(getCard, "isGet", true);
            break;
        }
        case Act::CardRevealOff: setFlag(getCard, "isGet", false); break;
        case Act::EnemyPicture: setPicture(showDialogEnemy1, guardianCross); break;
        case Act::PopupShow: setShown(popup(a.popup), true); break;
        case Act::PopupHide: setShown(popup(a.popup), false); break;
        case Act::GradeUpSet:
            setText(a.gradeText == story::GradeUpText::Prev   ? prevGrade
                    : a.gradeText == story::GradeUpText::Curr ? currGrade
                                                              : currGradeDesc,
                    a.text);
            break;
        case Act::Progress: SaveSystem::ChangeGameProgress({.step = storyStepOf(a.number)}); break;
        case Act::Energy: chargeEnergy(a.number); break;
        // When the energy was short, the handover keys keep their values, because exitTo will lead
        // to the map instead of the battle.
        case Act::StoryBattleHandover:
            if (energyShort_) break;  // no battle follows
            handover::kCurScene.set(handover::kSceneBattle);
            handover::kNextGrade.set("");
            break;
        case Act::TutorialHandover: writeTutorialHandover(a); break;
        case Act::LendGuardian: lendGuardian(); break;
        // The guardian is added before the mark is cleared: in the other order, a game closed
        // between the two calls would lose the reward.
        case Act::RewardGuardian:
            addNewGuardian(kRewardSpecies, kTruthChain);
            story_keys::kLegendRewardPending.set(0);
            break;
        case Act::NextGrade: handover::kNextGrade.set(a.text); break;
        // chatSeq names the step performed last, so the next tap plays the one after it: a GoTo
        // with number 4 continues with step 5, and one with number 0 starts the block at step 1.
        case Act::GoTo:
            eventLoc = std::string(a.text);
            chatSeq = a.number;
            break;
        case Act::ExitTo: exitTo(a.exit); break;
        case Act::ChapterTimer: startRoutine(waitChaper1Hide()); break;
    }
}

// Having exactly the price is enough: with 3 energy and a cost of 3, the test 3 < 3 fails and a
// change of -3 is saved. With 2, nothing is saved and energyShort_ stays set for the rest of the
// visit, since nothing resets it.
void DialogEngine::chargeEnergy(int points) {
    const int has = SaveSystem::LoadPlayer().energy;
    if (has < points) {
        energyShort_ = true;
        Log::line("STORY: the battle after " + eventCat + " costs " + std::to_string(points) + " energy and " +
                  std::to_string(has) + " is left; nothing is charged and the way leads back to the map");
        return;
    }
    SaveSystem::PlayerStatusChanges({.energy = -points});
}

// Fixes the whole battle setup apart from the enemies: text fills the first two enemy slots, text2
// the third, and number the enemy count. All the keys are written, zeros included, so that no
// value of an earlier battle carries over into the tutorial.
void DialogEngine::writeTutorialHandover(const story::Action& a) {
    handover::kLevel.set(1);
    handover::kStage.set("Grassland");
    handover::kDifficulty.set("Easy");
    handover::kNextGrade.set("");
    handover::kEnemy1.set(a.text);
    handover::kEnemy2.set(a.text);
    handover::kEnemy3.set(a.text2);
    handover::kCardRate1.set(0);
    handover::kCardRate2.set(0);
    handover::kCardRate3.set(0);
    handover::kRatePlus.set(50);
    handover::kRateMinus.set(50);
    handover::kExp.set(0);
    handover::kGold.set(0);
    handover::kRareGuardian.set(handover::kNoRare);
    handover::kNumberEnemy.set(a.number);
}

// Only a player who owns the starter alone borrows the dragon: one who still holds it
// (the app closed during the second tutorial) fights with what is equipped.
void DialogEngine::lendGuardian() {
    GuardianData owned = SaveSystem::LoadGuardianPlayer();
    if (owned.guardiansOwn.size() != 1) return;
    // The starter is unequipped in the same save that adds the dragon. Both changes are made on
    // the loaded copy and take effect only with SaveGuardian. Afterwards two guardians are owned,
    // so a second call returns at the size check.
    owned.guardiansOwn[0].isEquip = false;
    owned.guardiansOwn.emplace_back(1, kLentSpecies, true, kLentExp, kTruthChain, 0, 0, 0, 0);
    SaveSystem::SaveGuardian(2, owned.guardiansOwn);
}

void DialogEngine::exitTo(story::Exit exit) {
    switch (exit) {
        case story::Exit::ToBattle:
            // Only the way to battle depends on the energy; the city and the academy are reached
            // either way.
            if (energyShort_) {
                story_keys::kStoryEnergyShort.set(1);
                leaveFor(SceneId::Map);
            } else {
                leaveFor(SceneId::Battle);
            }
            break;
        case story::Exit::ToCity: leaveFor(SceneId::City); break;
        case story::Exit::ToAcademy: leaveFor(SceneId::Academy); break;
    }
}

// The input is closed before the scene change begins, so neither a tap nor the skip can start a
// second one. Actions listed after the exit in the same step still run, because the loop in
// perform does not look at this flag.
void DialogEngine::leaveFor(SceneId next) {
    isEnableClick = false;
    changeScene(*this, transition, next);
}

CharacterPortrait* DialogEngine::portrait(story::Who who) const {
    switch (who) {
        case story::Who::Phi: return charPhiNormal;
        case story::Who::Beth: return charBethNormal;
        case story::Who::Prof: return charProfNormal;
        case story::Who::Vector: return charVectorNormal;
        // The student changes by look rather than by expression, and the enemy and the dragon are
        // plain pictures.
        default: return nullptr;
    }
}

Animator* DialogEngine::animator(story::Who who) const {
    switch (who) {
        case story::Who::Phi: return animatorPhi;
        case story::Who::Beth: return animatorBeth;
        case story::Who::Prof: return animatorProf;
        case story::Who::Vector: return animatorVector;
        case story::Who::Student: return animatorD;
        case story::Who::Enemy: return animatorEnemy1;
        case story::Who::Dragon: return animatorPhiDragon;
    }
    return nullptr;
}

SoundSource* DialogEngine::music(story::Music track) const {
    // In the order of story::Music, whose value is the index. The array is built anew on each
    // call, so it holds the pointers the scene has set by then.
    const std::array<SoundSource*, story::kMusicCount> tracks = {musicPeacefull, musicSad,  musicEnemy,       musicQuest,
                                                                 musicCity,      musicLegendaryPhi, musicOpening};
    return tracks[static_cast<std::size_t>(track)];
}

Element* DialogEngine::popup(story::Popup which) const {
    switch (which) {
        case story::Popup::popupChapter1: return popupChapter1;
        case story::Popup::popupGradeUp: return popupGradeUp;
        case story::Popup::popupTobeContinue: return popupTobeContinue;
    }
    return nullptr;
}

}  // namespace numeria
