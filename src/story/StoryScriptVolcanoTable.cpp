// The Volcano chapter, the last told so far.
//
//   "volcanoEnter"       the volcano's monsters are very powerful; few students train here.
//   "volcanoBeforeBoss"  Phi admits his doubts and his trust in Beth; a huge stone monster
//                        arrives.
//   "volcanoAfterBoss"   the seventh fragment; the student stays behind, then brings word
//                        that the professor went to the Dark Castle to stop Vector and is
//                        covering the others' retreat; at the castle Vector orders his
//                        guardian Cross to finish the professor, and the to-be-continued
//                        popup ends the story for now. Its last step leaves for the city,
//                        where the story has no further event.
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
using enum Popup;
using enum Exit;

std::vector<Block> volcanoBlocks() {
    return {
        {"volcanoEnter", "volcano", {}, {
            // step speaker        actions                                                      line
            {2,  "Phi",            {show(Phi), face(Phi, Shock)},                               "It's burning hot here!"},
            {3,  "Phi",            {},                                                          "Does anything even live here?"},
            {4,  "Student A",      {student(Look::A), show(Student), hide(Phi), studentShow()}, "It does. And it's very powerful."},
            {5,  "Student A",      {},                                                          "Few students train here."},
            {6,  "Phi",            {hide(Student), show(Phi), face(Phi, Serious)},              "I have to get stronger, fast."},
            {7,  "Beth",           {show(Beth), hide(Phi)},                                     "We'll help you, Phi."},
            {8,  "Phi",            {hide(Beth), show(Phi), face(Phi, Normal)},                  "Let's begin."},
            {9,  kKeep,            {energy(2), storyBattleHandover(), exitTo(ToBattle)},        kKeep},
        }},
        {"volcanoBeforeBoss", "volcano", {}, {
            // step speaker        actions                                                       line
            {2,  "Phi",            {show(Phi), face(Phi, Serious)},                              "..."},
            {3,  "Beth",           {show(Beth), hide(Phi)},                                      "Phi?"},
            {4,  "Beth",           {face(Beth, Sad)},                                            "Are you still thinking about the professor and Vector?"},
            {5,  "Phi",            {hide(Beth), show(Phi)},                                      "Yeah."},
            {6,  "Phi",            {face(Phi, Normal)},                                          "I don't know whom to trust."},
            {7,  "Phi",            {},                                                           "There's too much on my mind."},
            {8,  "Phi",            {face(Phi, Smile)},                                           "But at least I can trust you, Beth."},
            {9,  "Phi",            {},                                                           "Thanks for always supporting me."},
            {10, "Beth",           {show(Beth), hide(Phi), face(Beth, Shy)},                     "N-no problem..."},
            {11, "Student A",      {student(Look::A), show(Student), hide(Beth), studentShow()}, "And me?"},
            {12, "Student A",      {},                                                           "Sorry to interrupt, but we have a guest coming."},
            {13, "Beth",           {show(Beth), hide(Student), face(Beth, Shock)},               "A huge stone creature!"},
            {14, "Phi",            {hide(Beth), show(Phi), face(Phi, Serious)},                  "Stay behind me!"},
            {15, kKeep,            {energy(3), storyBattleHandover(), exitTo(ToBattle)},         kKeep},
        }},
        {"volcanoAfterBoss", "volcano", {}, {
            // step speaker        actions                                                       line
            {2,  "",               {giftSound(), progress(StoryStep::StoryFinished)},            "(You receive \"Legend Binary Emperon\" Card Fragment x1)."},
            {3,  "Phi",            {show(Phi), face(Phi, Serious)},                              "The seventh fragment."},
            {4,  "Phi",            {face(Phi, Normal)},                                          "Only one fragment left."},
            {5,  "Beth",           {hide(Phi), show(Beth), face(Beth, Shock)},                   "That's amazing, Phi!"},
            {6,  "Beth",           {face(Beth, Smile)},                                          "You're really strong now."},
            {7,  "Beth",           {},                                                           "Let's ask the professor about the next training area."},
            {8,  "Student A",      {student(Look::A), show(Student), hide(Beth), studentShow()}, "..."},
            {9,  "Student A",      {},                                                           "I have some business here. You two go back and rest."},
            {10, "Beth",           {hide(Student), show(Beth)},                                  "Be careful."},
            {11, "Student A",      {show(Student), hide(Beth)},                                  "Don't worry. I'm an \"A\" grade student, after all."},
            {12, "Phi",            {hide(Student), show(Phi)},                                   "We'll wait in the professor's office."},
            {13, "",               {hide(Phi), goTo("academy")},                                 "..."},
        }},
        {"volcanoAfterBoss", "academy", {}, {
            // step speaker        actions                                                      line
            {2,  "",               {stop(musicQuest), play(musicPeacefull), backdrop(Academy)}, "..."},
            {3,  "Phi",            {show(Phi)},                                                 "Professor, we're back."},
            {4,  "Beth",           {hide(Phi), show(Beth), face(Beth, Normal)},                 "Professor?"},
            {5,  "Beth",           {},                                                          "He's not here."},
            {6,  "",               {hide(Beth)},                                                "..."},
            {7,  "Student A",      {show(Student)},                                             "Phi! Beth!"},
            {8,  "Phi",            {hide(Student), show(Phi), face(Phi, Shock)},                "What's going on?"},
            {9,  "Student A",      {show(Student), hide(Phi)},                                  "..."},
            {10, "Student A",      {},                                                          "I... don't know how to tell you this."},
            {11, "Student A",      {stop(musicPeacefull), play(musicEnemy)},                    "The professor went to the Dark Castle to stop Vector."},
            {12, "Student A",      {},                                                          "I went to help him, with the other \"A\" grade students."},
            {13, "Student A",      {},                                                          "We were all beaten. Vector is very strong."},
            {14, "Student A",      {},                                                          "The professor is still fighting, to cover our retreat."},
            {15, "Phi",            {hide(Student), show(Phi)},                                  "Damn it!"},
            {16, "Beth",           {hide(Phi), show(Beth), face(Beth, Shock)},                  "Phi, where are you going?!"},
            {17, "",               {hide(Beth), goTo("castle")},                                "..."},
        }},
        {"volcanoAfterBoss", "castle", {}, {
            // step speaker        actions                                                               line
            {2,  "",               {backdrop(Castle)},                                                   "..."},
            {3,  "Vector",         {show(Vector)},                                                       "You're still strong for your age, Professor."},
            {4,  "Vector",         {},                                                                   "But you cannot win."},
            {5,  "Vector",         {enemyPicture()},                                                     "Cross, finish him."},
            {6,  "Cross",          {hide(Vector), show(Enemy)},                                          "As you wish, master."},
            {7,  kKeep,            {stop(musicEnemy), play(musicOpening), popupShow(popupTobeContinue)}, kKeep},
            {8,  kKeep,            {exitTo(ToCity)},                                                     kKeep},
        }},
    };
}

}  // namespace numeria::story
