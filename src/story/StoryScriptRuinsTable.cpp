// The Ruins chapter.
//
//   "ruinsEnter"       Vector waits for Phi and offers the truth about the great battle at
//                      the end of the ruins.
//   "ruinsBeforeBoss"  Vector tells of the laboratory where Nemesis was summoned and of the
//                      Dark Castle, then sets a robot left from the war on Phi.
//   "ruinsAfterBoss"   Vector names the professor as the one who summoned Nemesis and asks
//                      Phi to join him; back home the professor admits his past and tells
//                      Phi not to enter the Dark Castle before he can summon the dragon.
//                      Its second block is named "city" but plays at the academy, to the
//                      city's music.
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

// Builds the chapter afresh on each call and returns it by value, with no arguments, because
// gameStoryBlocks calls it through a plain function pointer of that shape and moves the blocks out
// of the result. The two "ruinsAfterBoss" blocks share one event name and differ only in the
// location, so the pair of names tells them apart. The first ends with goTo("city") at step 29,
// and the second carries that same "city" and counts from 2 again. Rename the location in both
// places or in neither. Within each block the step numbers run on without gaps, so an inserted row
// means renumbering those below it.
std::vector<Block> ruinsBlocks() {
    return {
        {"ruinsEnter", "ruins", {}, {
            // step speaker        actions                                                       line
            {2,  "Phi",            {show(Phi), face(Phi, Shock)},                                "Someone's over there..."},
            {3,  "Phi",            {face(Phi, Angry)},                                           "Vector!"},
            {4,  "Vector",         {hide(Phi), show(Vector)},                                    "I've been waiting for you, Phi."},
            {5,  "Vector",         {},                                                           "Relax. I'm not here to fight."},
            {6,  "Vector",         {},                                                           "I want to tell you the truth about the great battle."},
            {7,  "Vector",         {},                                                           "Come with me. Just the two of us."},
            {8,  "Beth",           {show(Beth), hide(Vector), face(Beth, Sad)},                  "Phi, it's a trap!"},
            {9,  "Beth",           {},                                                           "Don't believe him!"},
            {10, "Student A",      {student(Look::A), show(Student), hide(Beth), studentShow()}, "She's right. He may attack you once you're alone."},
            {11, "Vector",         {hide(Student), show(Vector)},                                "I only want to talk to the heroes' son."},
            {12, "Vector",         {face(Vector, Focus)},                                        "Not everything the professor told you is true."},
            {13, "Vector",         {face(Vector, Normal)},                                       "I'll be waiting at the end of the ruins."},
            {14, "Phi",            {show(Phi), hide(Vector), face(Phi, Serious)},                "Wait, Vector!"},
            {15, "Beth",           {show(Beth), hide(Phi), face(Beth, Shock)},                   "Phi!"},
            {16, "Student A",      {show(Student), hide(Beth)},                                  "Hey, wait for me!"},
            {17, kKeep,            {energy(2), storyBattleHandover(), exitTo(ToBattle)},         kKeep},
        }},
        {"ruinsBeforeBoss", "ruins", {}, {
            // step speaker        actions                                               line
            {2,  "Phi",            {show(Phi), face(Phi, Serious)},                      "Tell me the truth about the great battle."},
            {3,  "Vector",         {hide(Phi), show(Vector), face(Vector, Focus)},       "Very well."},
            {4,  "Vector",         {},                                                   "This place was once a big laboratory."},
            {5,  "Vector",         {},                                                   "Nemesis was summoned here."},
            {6,  "Vector",         {},                                                   "Nemesis gathered the dark monsters and took the castle. Now it is the Dark Castle."},
            {7,  "Vector",         {face(Vector, Normal)},                               "I lived in that castle, until Nemesis killed everyone."},
            {8,  "Vector",         {},                                                   "The heroes saved me. I was the only survivor."},
            {9,  "Phi",            {show(Phi), hide(Vector)},                            "Then why are you doing all this?"},
            {10, "Vector",         {hide(Phi), show(Vector), face(Vector, Angry)},       "Because I need to be stronger!"},
            {11, "Vector",         {},                                                   "The weak can change nothing."},
            {12, "Vector",         {},                                                   "If you want to hear more, prove yourself."},
            {13, "???",            {hide(Vector)},                                       "*Bzzzt... bzzzt...*"},
            {14, "Phi",            {show(Phi), face(Phi, Shock)},                        "What was that?!"},
            {15, "Vector",         {hide(Phi), show(Vector), face(Vector, Normal)},      "A robot left over from the war."},
            {16, "Vector",         {},                                                   "Defeat it."},
            {17, "Vector",         {face(Vector, Angry)},                                "Show me your power, even without your dragon!"},
            {18, kKeep,            {energy(3), storyBattleHandover(), exitTo(ToBattle)}, kKeep},
        }},
        {"ruinsAfterBoss", "ruins", {}, {
            // step speaker        actions                                           line
            {2,  "",               {giftSound(), progress(StoryStep::VolcanoEnter)}, "(You receive \"Legend Binary Emperon\" Card Fragment x1)."},
            {3,  "Phi",            {show(Phi), face(Phi, Serious)},                  "Now tell me the truth!"},
            {4,  "Beth",           {show(Beth), hide(Phi), face(Beth, Sad)},         "Phi..."},
            {5,  "Vector",         {hide(Beth), show(Vector)},                       "Ha ha ha!"},
            {6,  "Vector",         {},                                               "You are strong. The dragon would never choose a weak master."},
            {7,  "Vector",         {},                                               "I'll tell you who summoned Nemesis ten years ago."},
            {8,  "Vector",         {},                                               "It was the professor."},
            {9,  "Phi",            {hide(Vector), show(Phi), face(Phi, Shock)},      "What?!"},
            {10, "Beth",           {show(Beth), hide(Phi), face(Beth, Shock)},       "That's a lie!"},
            {11, "Vector",         {hide(Beth), show(Vector)},                       "It's the truth."},
            {12, "Vector",         {face(Vector, Angry)},                            "The professor killed your parents, and mine."},
            {13, "Vector",         {},                                               "He failed to control Nemesis."},
            {14, "Vector",         {},                                               "I will become stronger than him."},
            {15, "Vector",         {face(Vector, Normal)},                           "And I will control Nemesis."},
            {16, "Vector",         {},                                               "Join me, Phi."},
            {17, "Vector",         {},                                               "If we control Nemesis, such a tragedy will never happen again."},
            {18, "Phi",            {hide(Vector), show(Phi), face(Phi, Serious)},    "..."},
            {19, "Phi",            {},                                               "No. I believe the professor."},
            {20, "Vector",         {show(Vector), hide(Phi)},                        "Then ask the professor yourself."},
            {21, "Vector",         {},                                               "Nemesis is sealed in the Dark Castle. Come if you change your mind."},
            {22, "Vector",         {},                                               "I know how to summon it."},
            {23, "Vector",         {},                                               "Goodbye, Phi."},
            {24, "Vector",         {},                                               "I'm sure you will come."},
            {25, "",               {hide(Vector)},                                   "..."},
            {26, "Beth",           {show(Beth), face(Beth, Sad)},                    "Phi, let's go back."},
            {27, "Beth",           {face(Beth, Normal)},                             "He must have been lying."},
            {28, "Phi",            {hide(Beth), show(Phi)},                          "I hope so."},
            {29, "",               {hide(Phi), goTo("city")},                        "..."},
        }},
        {"ruinsAfterBoss", "city", {}, {
            // step speaker        actions                                                 line
            {2,  "",               {stop(musicQuest), play(musicCity), backdrop(Academy)}, "..."},
            {3,  "Prof. Integral", {show(Prof), face(Prof, Focus)},                        "..."},
            {4,  "Prof. Integral", {face(Prof, Serious)},                                  "What Vector said is true."},
            {5,  "Beth",           {hide(Prof), show(Beth), face(Beth, Shock)},            "No... Professor..."},
            {6,  "Prof. Integral", {show(Prof), hide(Beth), face(Prof, Focus)},            "Back then, I craved power, just like Vector."},
            {7,  "Prof. Integral", {face(Prof, Serious)},                                  "But Nemesis cannot be controlled by humans."},
            {8,  "Prof. Integral", {},                                                     "It took over my mind, and my guardian."},
            {9,  "Prof. Integral", {},                                                     "I did something unforgivable."},
            {10, "Prof. Integral", {},                                                     "I don't want you to become like me, Phi."},
            {11, "Phi",            {hide(Prof), show(Phi), face(Phi, Angry)},              "I... I can't believe it..."},
            {12, "Beth",           {hide(Phi), show(Beth), face(Beth, Sad)},               "Phi..."},
            {13, "Beth",           {face(Beth, Sad)},                                      "The professor did something terrible..."},
            {14, "Beth",           {},                                                     "...but he never meant to."},
            {15, "Phi",            {show(Phi), hide(Beth), face(Phi, Angry)},              "..."},
            {16, "Phi",            {},                                                     "Damn it!"},
            {17, "Phi",            {face(Phi, Normal)},                                    "I hate conflict."},
            {18, "Phi",            {},                                                     "Let's forget the past."},
            {19, "Prof. Integral", {show(Prof), hide(Phi), face(Prof, Focus)},             "..."},
            {20, "Prof. Integral", {},                                                     "Thank you, Phi."},
            {21, "Phi",            {hide(Prof), show(Phi), face(Phi, Serious)},            "More importantly..."},
            {22, "Phi",            {},                                                     "Vector found a way to break the seal."},
            {23, "Phi",            {},                                                     "We have to stop him."},
            {24, "Prof. Integral", {show(Prof), hide(Phi), face(Prof, Normal)},            "Keep training. Vector is not yet strong enough to summon Nemesis."},
            {25, "Prof. Integral", {},                                                     "I will stop Vector myself."},
            {26, "Prof. Integral", {},                                                     "No one knows better than I how terrifying Nemesis is."},
            {27, "Prof. Integral", {},                                                     "Do not enter the Dark Castle before you can summon the dragon."},
            {28, "Prof. Integral", {},                                                     "Beth, please stay with Phi."},
            {29, "Beth",           {hide(Prof), show(Beth), face(Beth, Normal)},           "Yes, Professor."},
            {30, "Beth",           {face(Beth, Smile)},                                    "Leave it to me!"},
            {31, "Phi",            {show(Phi), hide(Beth), face(Phi, Normal)},             "I'll keep training."},
            {32, kKeep,            {exitTo(ToCity)},                                       kKeep},
        }},
    };
}

}  // namespace numeria::story
