// The Desert chapter.
//
//   "desertEnter"       a short arrival in the heat.
//   "desertBeforeBoss"  a tremor, then an attack from behind.
//   "desertAfterBoss"   at the academy the professor tells Phi of his parents: the dragon's
//                       territory and its lack of any weakness, and that its last master was
//                       Phi's father, who gave his life to seal Nemesis. The music turns sad
//                       as the professor begins.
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

std::vector<Block> desertBlocks() {
    return {
        {"desertEnter", "desert", {}, {
            // step speaker        actions                                                      line
            {2,  "Phi",            {show(Phi), face(Phi, Shock)},                               "Whoa, it's so hot here!"},
            {3,  "Phi",            {face(Phi, Normal)},                                         "I wonder what lives here."},
            {4,  "Beth",           {hide(Phi), show(Beth), face(Beth, Smile)},                  "You want more cards from here, don't you?"},
            {5,  "Phi",            {show(Phi), hide(Beth)},                                     "Yep."},
            {6,  "Phi",            {},                                                          "Let's go, Beth."},
            {7,  "Student A",      {student(Look::A), show(Student), hide(Phi), studentShow()}, "Don't forget I'm here too."},
            {8,  kKeep,            {energy(2), storyBattleHandover(), exitTo(ToBattle)},        kKeep},
        }},
        {"desertBeforeBoss", "desert", {}, {
            // step speaker        actions                                                      line
            {2,  "Phi",            {show(Phi)},                                                 "Huh? Do you feel that?"},
            {3,  "Beth",           {hide(Phi), show(Beth), face(Beth, Normal)},                 "What's wrong, Phi?"},
            {4,  "Phi",            {show(Phi), hide(Beth)},                                     "It feels like an earthquake..."},
            {5,  "Phi",            {},                                                          "Maybe it's just my imagination."},
            {6,  "Student A",      {student(Look::A), show(Student), hide(Phi), studentShow()}, "Watch out! Behind you!"},
            {7,  kKeep,            {energy(3), storyBattleHandover(), exitTo(ToBattle)},        kKeep},
        }},
        {"desertAfterBoss", "desert", {}, {
            // step speaker        actions                                                      line
            {2,  "",               {giftSound(), progress(StoryStep::RuinsEnter)},              "(You receive \"Legend Binary Emperon\" Card Fragment x1)."},
            {3,  "Phi",            {show(Phi), face(Phi, Shock)},                               "That was close!"},
            {4,  "Phi",            {face(Phi, Normal)},                                         "Thanks for the warning."},
            {5,  "Student A",      {student(Look::A), show(Student), hide(Phi), studentShow()}, "I didn't do anything."},
            {6,  "Student A",      {},                                                          "The next area is hard. Rest first."},
            {7,  "Beth",           {hide(Student), show(Beth), face(Beth, Normal)},             "Let's head back."},
            {8,  "",               {hide(Beth), goTo("academy")},                               "..."},
        }},
        {"desertAfterBoss", "academy", {}, {
            // step speaker        actions                                                                  line
            {2,  "",               {stop(musicQuest), play(musicPeacefull), backdrop(Academy)},             "..."},
            {3,  "Prof. Integral", {show(Prof)},                                                            "Oh, Phi."},
            {4,  "Prof. Integral", {},                                                                      "What can I do for you?"},
            {5,  "Phi",            {hide(Prof), show(Phi)},                                                 "Something has been on my mind."},
            {6,  "Phi",            {},                                                                      "May I ask you a question?"},
            {7,  "Prof. Integral", {show(Prof), hide(Phi), face(Prof, Shock)},                              "Of course. Go ahead."},
            {8,  "Phi",            {hide(Prof), show(Phi)},                                                 "They say my parents died ten years ago."},
            {9,  "Phi",            {},                                                                      "Did they die fighting Nemesis? And what about my dragon?"},
            {10, "Beth",           {hide(Phi), show(Beth), face(Beth, Sad)},                                "Phi..."},
            {11, "Prof. Integral", {show(Prof), hide(Beth), face(Prof, Focus), stop(musicPeacefull), play(musicSad)},
                                                                                                            "..."},
            {12, "Prof. Integral", {},                                                                      "I suppose it is time to tell you."},
            {13, "Prof. Integral", {face(Prof, Normal)},                                                    "Your parents asked the dragon to protect you."},
            {14, "Prof. Integral", {},                                                                      "That dragon has a unique ability."},
            {15, "Prof. Integral", {},                                                                      "It makes its own territory: the one ability Nemesis cannot touch."},
            {16, "Prof. Integral", {},                                                                      "And it has no weakness to any type of question."},
            {17, "Prof. Integral", {},                                                                      "Its previous master was your father."},
            {18, "Phi",            {show(Phi), hide(Prof), face(Phi, Shock)},                               "..."},
            {19, "Phi",            {},                                                                      "If my father was that strong, why was he killed by Nemesis?"},
            {20, "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Focus)},                              "Sealing Nemesis needed great strength."},
            {21, "Prof. Integral", {face(Prof, Normal)},                                                    "Your father sacrificed himself, and your mother stood beside him."},
            {22, "Prof. Integral", {face(Prof, Normal)},                                                    "Their sacrifice saved everyone in Numeria."},
            {23, "Phi",            {show(Phi), hide(Prof), face(Phi, Serious)},                             "I still don't understand."},
            {24, "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Focus)},                              "It may be hard to accept."},
            {25, "Phi",            {show(Phi), hide(Prof), face(Phi, Serious)},                             "I don't know what to think."},
            {26, "Phi",            {face(Phi, Smile)},                                                      "But thank you for telling me, Professor."},
            {27, "Beth",           {hide(Phi), show(Beth), face(Beth, Sad)},                                "..."},
            {28, kKeep,            {exitTo(ToCity)},                                                        kKeep},
        }},
    };
}

}  // namespace numeria::story
