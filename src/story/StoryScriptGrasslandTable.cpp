// The Grassland chapter: the first story stage.
//
//   "grasslandEnter"       the "A" grade student meets Phi and Beth as their escort, to help
//                          only when they are in trouble, and goes by "Student A".
//   "grasslandBeforeBoss"  Beth tells Phi that people can normally control only one
//                          creature; something fast comes at them.
//   "grasslandAfterBoss"   back at the academy the professor praises the win over the
//                          grassland's boss and warns that growing strength makes
//                          self-control harder, as it did for Vector.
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

std::vector<Block> grasslandBlocks() {
    return {
        {"grasslandEnter", "grassland", {}, {
            // step speaker        actions                                               line
            {2,  "Student A",      {student(Look::A), show(Student), studentShow()},     "There you are. I've been waiting for you."},
            {3,  "Student A",      {},                                                   "The professor asked me to come along with you."},
            {4,  "Student A",      {},                                                   "I'll only step in when you're in trouble."},
            {5,  "Student A",      {},                                                   "Your training battles are yours to fight, not mine."},
            {6,  "Beth",           {hide(Student), show(Beth), face(Beth, Smile)},       "Yes, the professor told us!"},
            {7,  "Beth",           {},                                                   "I'm so glad an \"A\" grade student is coming with us."},
            {8,  "Beth",           {face(Beth, Normal)},                                 "I'm Beth, and this is Phi."},
            {9,  "Phi",            {show(Phi), hide(Beth)},                              "Hi."},
            {10, "Beth",           {hide(Phi), show(Beth)},                              "What's your name?"},
            {11, "Student A",      {show(Student), hide(Beth)},                          "Call me \"Student A\" for now."},
            {12, "Beth",           {hide(Student), show(Beth)},                          "Um... are you sure...?"},
            {13, "Beth",           {},                                                   "Well... all right, then."},
            {14, "Phi",            {show(Phi), hide(Beth)},                              "Let's start fighting around here."},
            {15, kKeep,            {energy(2), storyBattleHandover(), exitTo(ToBattle)}, kKeep},
        }},
        {"grasslandBeforeBoss", "grassland", {}, {
            // step speaker        actions                                                      line
            {2,  "Phi",            {show(Phi), face(Phi, Normal)},                              "Hmm..."},
            {3,  "Phi",            {},                                                          "There are so many interesting creatures on the grassland."},
            {4,  "Beth",           {hide(Phi), show(Beth), face(Beth, Smile)},                  "And they're all so cute!"},
            {5,  "Beth",           {face(Beth, Normal)},                                        "I wish I could control lots of them, like you."},
            {6,  "Phi",            {show(Phi), hide(Beth)},                                     "Then do it."},
            {7,  "Beth",           {hide(Phi), show(Beth), face(Beth, Sad)},                    "I can't."},
            {8,  "Beth",           {hide(Phi), show(Beth), face(Beth, Sad)},                    "People can normally control only one creature."},
            {9,  "Phi",            {show(Phi), hide(Beth)},                                     "Really? I didn't know that."},
            {10, "Phi",            {},                                                          "Anyway, let's keep going."},
            {11, "Phi",            {},                                                          "Huh? Something is coming this way."},
            {12, "Phi",            {face(Phi, Shock)},                                          "It's really fast!"},
            {13, "Student A",      {student(Look::A), show(Student), hide(Phi), studentShow()}, "Careful, you two!"},
            {14, "Student A",      {},                                                          "Stay behind me."},
            {15, kKeep,            {energy(3), storyBattleHandover(), exitTo(ToBattle)},        kKeep},
        }},
        {"grasslandAfterBoss", "grassland", {}, {
            // step speaker        actions                                                      line
            {2,  "",               {giftSound(), progress(StoryStep::ForestEnter)},             "(You receive \"Legend Binary Emperon\" Card Fragment x1)."},
            {3,  "Phi",            {show(Phi), face(Phi, Shock)},                               "Phew... that was dangerous."},
            {4,  "Student A",      {student(Look::A), show(Student), hide(Phi), studentShow()}, "You both did well."},
            {5,  "Student A",      {},                                                          "Let's go back and rest."},
            {6,  "Student A",      {},                                                          "I have to report to the professor."},
            {7,  "Beth",           {show(Beth), hide(Student), face(Beth, Normal)},             "Okay... I'm tired anyway."},
            {8,  "Phi",            {hide(Beth), show(Phi), face(Phi, Normal)},                  "I want to ask the professor about this fragment."},
            {9,  "",               {hide(Phi), goTo("academy")},                                "..."},
        }},
        {"grasslandAfterBoss", "academy", {}, {
            // step speaker        actions                                                      line
            {2,  "",               {stop(musicQuest), play(musicPeacefull), backdrop(Academy)}, "..."},
            {3,  "Prof. Integral", {show(Prof), face(Prof, Smile)},                             "Well done, Phi!"},
            {4,  "Prof. Integral", {face(Prof, Normal)},                                        "I heard you defeated the Rhino of the grassland."},
            {5,  "Prof. Integral", {},                                                          "That was a strong creature."},
            {6,  "Phi",            {show(Phi), hide(Prof)},                                     "And I got the dragon's second fragment."},
            {7,  "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Shock)},                  "That's good news!"},
            {8,  "Prof. Integral", {},                                                          "You're getting stronger."},
            {9,  "Prof. Integral", {face(Prof, Normal)},                                        "But listen to me, Phi."},
            {10, "Prof. Integral", {},                                                          "The stronger you are, the easier strong creatures are to control..."},
            {11, "Prof. Integral", {},                                                          "...but the harder it is to control yourself."},
            {12, "Phi",            {show(Phi), hide(Prof)},                                     "Is that what happened to Vector?"},
            {13, "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Focus)},                  "..."},
            {14, "Prof. Integral", {face(Prof, Focus)},                                         "Yes. And not only to him."},
            {15, "Prof. Integral", {face(Prof, Normal)},                                        "I don't want the same to happen to you."},
            {16, "Prof. Integral", {face(Prof, Smile)},                                         "I'm counting on you, Beth."},
            {17, "Beth",           {show(Beth), hide(Prof), face(Beth, Smile)},                 "Don't worry, Professor!"},
            {18, "Beth",           {face(Beth, Normal)},                                        "Phi won't become like Vector."},
            {19, "Phi",            {hide(Beth), show(Phi)},                                     "Yeah."},
            {20, "Phi",            {},                                                          "All I want is a quiet life."},
            {21, "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Smile)},                  "Ha ha ha!"},
            {22, "Prof. Integral", {face(Prof, Normal)},                                        "Thank you, both of you."},
            {23, kKeep,            {exitTo(ToCity)},                                            kKeep},
        }},
    };
}

}  // namespace numeria::story
