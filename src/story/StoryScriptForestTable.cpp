// The Forest chapter.
//
//   "forestEnter"       the forest's monsters are stronger; each area has rare monsters that
//                       give more exp and can be collected.
//   "forestBeforeBoss"  Vector shows up, mocks Phi and leaves them to an old tree monster.
//   "forestAfterBoss"   the professor tells of the two great powers: the five legendary
//                       dragons and Nemesis.
//
// Each event opens on the stage's backdrop with the quest music, so its first tap performs
// step 2. The Enter and BeforeBoss events end by charging the battle's energy (2 and 3)
// and going into the battle the map handed over; the AfterBoss event moves the story on
// to the next stage at its first step (its fragment line is text only: the fragment came
// with the boss) and ends in the city.
//
// One row a step (StoryScript.h): the step number, the speaker (kKeep leaves the label,
// "" clears it), the actions in the order they happen, the line (kKeep leaves the
// sentence, "" clears it, "..." is silence).
#include "story/StoryChapters.h"

namespace numeria::story {

using enum Who;
using enum Face;
using enum Place;
using enum Music;
using enum Exit;

std::vector<Block> forestBlocks() {
    return {
        {"forestEnter", "forest", {}, {
            // step speaker        actions                                               line
            {2,  "Student A",      {student(Look::A), show(Student), studentShow()},     "The forest is a good place for training."},
            {3,  "Student A",      {},                                                   "The monsters here are stronger than on the grassland."},
            {4,  "Phi",            {show(Phi), hide(Student)},                           "I'm not that easy to beat."},
            {5,  "Student A",      {hide(Phi), show(Student)},                           "Each area has its own rare monsters."},
            {6,  "Student A",      {},                                                   "They're stronger, but they give more exp."},
            {7,  "Beth",           {hide(Student), show(Beth), face(Beth, Smile)},       "Phi, you could collect the rare monsters as cards!"},
            {8,  "Phi",            {show(Phi), hide(Beth)},                              "That's my plan."},
            {9,  "Phi",            {},                                                   "Until I can summon the dragon, I need stronger creatures."},
            {10, "Phi",            {},                                                   "Let's move."},
            {11, kKeep,            {energy(2), storyBattleHandover(), exitTo(ToBattle)}, kKeep},
        }},
        {"forestBeforeBoss", "forest", {}, {
            // step speaker        actions                                                       line
            {2,  "Phi",            {show(Phi), face(Phi, Shock)},                                "Hey, there's someone over there."},
            {3,  "Phi",            {face(Phi, Angry)},                                           "Vector!"},
            {4,  "Vector",         {show(Vector), hide(Phi)},                                    "We meet again."},
            {5,  "Vector",         {},                                                           "If it isn't the weak dragon boy."},
            {6,  "Vector",         {},                                                           "What was your name again? I forget."},
            {7,  "Beth",           {hide(Vector), show(Beth), face(Beth, Sad)},                  "Phi, please don't fight him."},
            {8,  "Student A",      {student(Look::A), show(Student), hide(Beth), studentShow()}, "She's right. There's no need to fight."},
            {9,  "Student A",      {},                                                           "Leave now, Vector, or it's three against one."},
            {10, "Vector",         {show(Vector), hide(Student)},                                "All right, all right."},
            {11, "Vector",         {},                                                           "I'm not here to fight."},
            {12, "Vector",         {},                                                           "I have business here."},
            {13, "Vector",         {},                                                           "Besides, you'll be busy with this old tree."},
            {14, "???",            {hide(Vector)},                                               "GROOOAAR..."},
            {15, "Student A",      {show(Student)},                                              "Watch out, it's coming!"},
            {16, kKeep,            {energy(3), storyBattleHandover(), exitTo(ToBattle)},         kKeep},
        }},
        {"forestAfterBoss", "forest", {}, {
            // step speaker        actions                                                      line
            {2,  "",               {giftSound(), progress(StoryStep::RiverEnter)},              "(You receive \"Legend Binary Emperon\" Card Fragment x1)."},
            {3,  "Phi",            {show(Phi), face(Phi, Angry)},                               "Where's Vector?"},
            {4,  "Phi",            {},                                                          "He's gone..."},
            {5,  "Student A",      {student(Look::A), show(Student), hide(Phi), studentShow()}, "There's no need to fight him."},
            {6,  "Phi",            {hide(Student), show(Phi)},                                  "The three of us could beat him!"},
            {7,  "Student A",      {show(Student), hide(Phi)},                                  "I saw Vector fight many times at the academy."},
            {8,  "Student A",      {},                                                          "He's strong. We can't win."},
            {9,  "Beth",           {hide(Student), show(Beth), face(Beth, Sad)},                "I have a bad feeling about this. Let's go back."},
            {10, "Student A",      {show(Student), hide(Beth)},                                 "Let's talk with the professor."},
            {11, "",               {hide(Student), goTo("academy")},                            "..."},
        }},
        {"forestAfterBoss", "academy", {}, {
            // step speaker        actions                                                      line
            {2,  "",               {stop(musicQuest), play(musicPeacefull), backdrop(Academy)}, "..."},
            {3,  "Prof. Integral", {show(Prof)},                                                "I'm glad you're all safe."},
            {4,  "Phi",            {hide(Prof), show(Phi), face(Phi, Normal)},                  "Professor, what is Vector up to?"},
            {5,  "Phi",            {},                                                          "I don't know what he's looking for."},
            {6,  "Prof. Integral", {show(Prof), hide(Phi), face(Prof, Focus)},                  "I don't know either."},
            {7,  "Prof. Integral", {},                                                          "But he is seeking great power."},
            {8,  "Prof. Integral", {face(Prof, Normal)},                                        "There are two kinds of great power in Numeria."},
            {9,  "Prof. Integral", {},                                                          "One is the five legendary dragons. Yours is one of them."},
            {10, "Prof. Integral", {},                                                          "The dragons choose their masters at birth."},
            {11, "Prof. Integral", {},                                                          "So Vector cannot get that power."},
            {12, "Beth",           {hide(Prof), show(Beth), face(Beth, Smile)},                 "Phew, what a relief."},
            {13, "Prof. Integral", {show(Prof), hide(Beth), face(Prof, Focus)},                 "I fear he is seeking the other power."},
            {14, "Prof. Integral", {},                                                          "The dark power... Nemesis."},
            {15, "Prof. Integral", {face(Prof, Normal)},                                        "Nemesis cannot be controlled."},
            {16, "Prof. Integral", {},                                                          "Phi, you must not fight Vector yet."},
            {17, "Phi",            {hide(Prof), show(Phi), face(Phi, Angry)},                   "But he attacked us first!"},
            {18, "Phi",            {},                                                          "I hope I never meet him again."},
            {19, "Phi",            {face(Phi, Normal)},                                         "I'm hungry."},
            {20, kKeep,            {exitTo(ToCity)},                                            kKeep},
        }},
    };
}

}  // namespace numeria::story
