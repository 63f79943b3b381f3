// The River chapter.
//
//   "riverEnter"       the student asks why Phi hates Vector, and teases Phi and Beth.
//   "riverBeforeBoss"  not every river monster is friendly: a giant crab goes for Beth.
//   "riverAfterBoss"   the professor tells how Nemesis was sealed, and that a hero gave his
//                      life for the seal.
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

std::vector<Block> riverBlocks() {
    return {
        {"riverEnter", "river", {}, {
            // step speaker        actions                                               line
            {2,  "Student A",      {student(Look::A), show(Student), studentShow()},     "Phi, why do you hate Vector so much?"},
            {3,  "Phi",            {hide(Student), show(Phi), face(Phi, Normal)},        "I don't even know him."},
            {4,  "Phi",            {face(Phi, Angry)},                                   "But he attacked us, and he almost killed Beth."},
            {5,  "Phi",            {},                                                   "I'll make him pay."},
            {6,  "Beth",           {hide(Phi), show(Beth), face(Beth, Normal)},          "Phi..."},
            {7,  "Beth",           {face(Beth, Smile)},                                  "I'm fine, thanks to you."},
            {8,  "Phi",            {show(Phi), hide(Beth)},                              "I'm still angry."},
            {9,  "Student A",      {show(Student), hide(Phi)},                           "..."},
            {10, "Student A",      {},                                                   "I thought you two were a couple."},
            {11, "Beth",           {hide(Student), show(Beth), face(Beth, Shy)},         "Wh-what?! We're not...!"},
            {12, "Phi",            {show(Phi), hide(Beth), face(Phi, Normal)},           "No, we're not."},
            {13, "Student A",      {show(Student), hide(Phi)},                           "..."},
            {14, kKeep,            {energy(2), storyBattleHandover(), exitTo(ToBattle)}, kKeep},
        }},
        {"riverBeforeBoss", "river", {}, {
            // step speaker        actions                                                       line
            {2,  "Phi",            {show(Phi)},                                                  "The monsters by the river seem friendly."},
            {3,  "Beth",           {hide(Phi), show(Beth), face(Beth, Normal)},                  "And the view of the river is beautiful."},
            {4,  "Student A",      {student(Look::A), show(Student), hide(Beth), studentShow()}, "Not all of them are friendly."},
            {5,  "Student A",      {},                                                           "A Giant Crab almost killed me here once."},
            {6,  "Student A",      {},                                                           "Don't underestimate them."},
            {7,  "Student A",      {},                                                           "Speak of the devil..."},
            {8,  "Beth",           {hide(Student), show(Beth), face(Beth, Shock)},               "Kyaaa!"},
            {9,  "Phi",            {show(Phi), hide(Beth), face(Phi, Shock)},                    "Beth, look out!"},
            {10, kKeep,            {energy(3), storyBattleHandover(), exitTo(ToBattle)},         kKeep},
        }},
        {"riverAfterBoss", "river", {}, {
            // step speaker        actions                                                       line
            {2,  "",               {giftSound(), progress(StoryStep::DesertEnter)},              "(You receive \"Legend Binary Emperon\" Card Fragment x1)."},
            {3,  "Phi",            {show(Phi), face(Phi, Shock)},                                "Beth, are you all right?"},
            {4,  "Phi",            {face(Phi, Normal)},                                          "Don't go too far on your own."},
            {5,  "Beth",           {hide(Phi), show(Beth), face(Beth, Normal)},                  "I'm fine."},
            {6,  "Beth",           {face(Beth, Shy)},                                            "Thanks for worrying about me."},
            {7,  "Phi",            {show(Phi), hide(Beth)},                                      "Let's go back. You need some rest."},
            {8,  "Beth",           {hide(Phi), show(Beth)},                                      "..."},
            {9,  "Beth",           {},                                                           "Okay."},
            {10, "Student A",      {student(Look::A), show(Student), hide(Beth), studentShow()}, "..."},
            {11, "Student A",      {},                                                           "(Am I invisible or something?)"},
            {12, "",               {hide(Student), goTo("academy")},                             "..."},
        }},
        {"riverAfterBoss", "academy", {}, {
            // step speaker        actions                                                      line
            {2,  "",               {stop(musicQuest), play(musicPeacefull), backdrop(Academy)}, "..."},
            {3,  "Phi",            {show(Phi)},                                                 "Professor, I got the dragon's fourth fragment."},
            {4,  "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Smile)},                  "You're getting stronger, Phi."},
            {5,  "Prof. Integral", {face(Prof, Serious)},                                       "I know you are strong."},
            {6,  "Prof. Integral", {},                                                          "But never underestimate an enemy."},
            {7,  "Prof. Integral", {},                                                          "Ten years ago, someone broke the seal of Nemesis, and nobody could stop it."},
            {8,  "Prof. Integral", {},                                                          "The five dragons sealed Nemesis together."},
            {9,  "Prof. Integral", {face(Prof, Focus)},                                         "But a high price was paid."},
            {10, "Prof. Integral", {},                                                          "One hero gave his life for the seal."},
            {11, "Prof. Integral", {face(Prof, Normal)},                                        "Taking the wrong side brings a lifetime of regret."},
            {12, "Beth",           {hide(Prof), show(Beth), face(Beth, Sad)},                   "I didn't know about that sad part."},
            {13, "Beth",           {},                                                          "I thought all the heroes survived."},
            {14, "Phi",            {show(Phi), hide(Beth), face(Phi, Shock)},                   "Professor, you know so much!"},
            {15, "Phi",            {},                                                          "Were you one of the heroes?"},
            {16, "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Smile)},                  "Ha ha ha!"},
            {17, "Prof. Integral", {},                                                          "I was there, but I am no hero."},
            {18, "Prof. Integral", {face(Prof, Normal)},                                        "That's enough history for today."},
            {19, "Prof. Integral", {},                                                          "Go home and rest."},
            {20, kKeep,            {exitTo(ToCity)},                                            kKeep},
        }},
    };
}

}  // namespace numeria::story
