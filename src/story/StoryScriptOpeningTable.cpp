// The opening: the three story events of a new game, with the two tutorial battles
// between them.
//
//   "begining"                Phi wakes up at home, meets Beth and the professor in the city,
//                             and the first lesson starts outside it: the basic tutorial
//                             battle against three slimes.
//   "beginingAfterTutor"      Beth runs ahead and is attacked on the grassland by a stranger
//                             and his Minus Cyclop; a voice asks to be summoned and the
//                             legendary dragon gives Phi its card: the skill tutorial battle,
//                             fought with the dragon lent for it.
//   "beginingAfterSummonPhi"  the stranger, Vector, flees; in the city the professor tells of
//                             the dragon, finds its card turned into a fragment, lets Phi
//                             train outside with an "A" grade student, and the story moves on
//                             to the first stage.
//
// The opening routine starts "begining" at step 0 (step 1 comes by tap or after the
// chapter-1 popup's four seconds) and the others at step 1, so their first tap performs
// step 2. The quest block of "beginingAfterTutor" switches with the counter at 0: its
// grassland block is the one that starts at step 1.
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
using enum Card;
using enum Popup;
using enum Exit;

// Builds the opening's script as data: seven blocks, each keyed by an event name and a place, so
// an event that moves between places is split over several blocks. The last row of a block hands
// control on, either with goTo, whose name matches the place of the event's next block, or with
// exitTo, which ends the event. "begining" thus runs home, city, quest and leaves for battle at
// step 16 of its quest block. Stage state carries across a goTo, so the next block's first row
// clears what the last one left. Only the closing row of the last event moves the story progress
// on.
std::vector<Block> openingBlocks() {
    // Rows change only what they name, so portraits, faces, dimming and music last until a later
    // row changes them. In the home block step 6 shows Beth, step 7 dims over her, and step 8 must
    // hide her, show Phi and lift the dimming. The same holds between blocks: home step 16 leaves
    // Phi and musicPeacefull on, and city step 2 hides him and stops that track by name before
    // starting musicCity, so changing one block's ending means checking the next one's first row.
    // Step numbers rise by one within a block, and handover and progress actions stand before
    // exitTo in their row.
    return {
        {"begining", "home", {}, {
            // step speaker        actions                                                line
            {1,  kKeep,            {play(musicPeacefull), popupHide(popupChapter1)},      kKeep},
            {2,  "Phi",            {show(Phi)},                                           "Mmmh... I'm still so sleepy..."},
            {3,  "Intro",          {dimOn()},                                             "This is Phi: lazy, yet with a hidden potential. His parents have been missing since the great battle ten years ago."},
            {4,  "Phi",            {dimOff()},                                            "Just ten more minutes..."},
            {5,  "",               {hide(Phi)},                                           "*Knock, knock*"},
            {6,  "Beth",           {show(Beth)},                                          "Phi! Wake up! We're almost late!"},
            {7,  "Intro",          {dimOn()},                                             "This is Beth, Phi's childhood friend and neighbour. She is smart and good at maths."},
            {8,  "Phi",            {hide(Beth), show(Phi), dimOff()},                     "Ugh... why does it have to be so early..."},
            {9,  "Phi",            {hide(Beth), show(Phi)},                               "Give me a second..."},
            {10, "Beth",           {show(Beth), hide(Phi)},                               "Hurry up! The professor is waiting for us!"},
            {11, "Beth",           {face(Beth, Smile)},                                   "And don't forget to bring your guardian card!"},
            {12, "Phi",            {hide(Beth), show(Phi)},                               "Yeah, yeah. Okay."},
            {13, "",               {hide(Phi), dimOn(), giftSound(), card(cardMinusDog)}, "(You receive Minus Dog Card!)"},
            {14, "Beth",           {show(Beth), face(Beth, Normal), dimOff(), cardOff()}, "Phi! Come on!"},
            {15, "Phi",            {show(Phi), hide(Beth)},                               "I'm coming, I'm coming!"},
            {16, "Phi",            {show(Phi), goTo("city")},                             "(So sleepy...)"},
        }},
        {"begining", "city", {}, {
            // step speaker        actions                                                                  line
            {2,  "Intro",          {hide(Phi), hide(Beth), stop(musicPeacefull), play(musicCity), hideBackdrop(Home), showBackdrop(City)},
                                                                                                            "This is Numeria. Its academy was founded after the great battle to train guardian masters."},
            {3,  "Beth",           {show(Beth), face(Beth, Smile)},                                         "Today we have battle training outside the city! I'm so excited!"},
            {4,  "Beth",           {face(Beth, Normal)},                                                    "The professor is waiting for us at the city gate."},
            {5,  "Phi",            {show(Phi), hide(Beth)},                                                 "Relax. The professor won't mind if we're a little late."},
            {6,  "",               {hide(Phi), hide(Beth)},                                                 "..."},
            {7,  "Prof. Integral", {show(Prof), face(Prof, Smile)},                                         "Good morning, you two! Why are you so late?"},
            {8,  "Intro",          {face(Prof, Normal), dimOn()},                                           "This is Prof. Integral. He studies the creatures and teaches at the academy: the strongest master alive in the city."},
            {9,  "Prof. Integral", {dimOff()},                                                              "Were you two out on a date, perhaps?"},
            {10, "Beth",           {show(Beth), hide(Prof), face(Beth, Shy)},                               "P-Professor! It's nothing like that!"},
            {11, "Phi",            {hide(Beth), show(Phi)},                                                 "Nope. Definitely not."},
            {12, "Beth",           {show(Beth), hide(Phi), face(Beth, Shock)},                              "Hey! You don't have to say it like that!"},
            {13, "Phi",            {hide(Beth), show(Phi), face(Phi, Shock)},                               "Huh? What did I say?"},
            {14, "Prof. Integral", {show(Prof), hide(Phi), face(Prof, Smile)},                              "Ha ha ha! Ah, to be young."},
            {15, "Prof. Integral", {face(Prof, Normal)},                                                    "Well then, let's go."},
            {16, "Phi",            {hide(Prof), show(Phi), face(Phi, Normal)},                              "Okay."},
            {17, "Beth",           {hide(Phi), show(Beth), face(Beth, Focus), goTo("quest")},               "Hmph!"},
        }},
        {"begining", "quest", {}, {
            // step speaker        actions                                                                  line
            {2,  "",               {hide(Phi), hide(Beth), stop(musicCity), play(musicQuest), hideBackdrop(City), showBackdrop(Quest)},
                                                                                                            "..."},
            {3,  "Beth",           {face(Beth, Normal), show(Beth)},                                        "Phi, let's have a contest!"},
            {4,  "Phi",            {show(Phi), hide(Beth)},                                                 "A contest? What do you mean?"},
            {5,  "Beth",           {hide(Phi), show(Beth), face(Beth, Smile)},                              "Whoever beats the most slimes wins!"},
            {6,  "Phi",            {show(Phi), hide(Beth)},                                                 "No thanks."},
            {7,  "Phi",            {},                                                                      "I'm only an \"E\" grade student."},
            {8,  "Phi",            {},                                                                      "And you've already reached grade \"B\"."},
            {9,  "Beth",           {hide(Phi), show(Beth), face(Beth, Normal)},                             "The professor said anyone who studies can become a strong master."},
            {10, "Beth",           {face(Beth, Smile)},                                                     "Besides, when we were kids, you beat me at maths."},
            {11, "Phi",            {show(Phi), hide(Beth)},                                                 "I don't remember that."},
            {12, "Beth",           {hide(Phi), show(Beth), face(Beth, Normal)},                             "You're not stupid, Phi. You're just lazy."},
            {13, "Phi",            {show(Phi), hide(Beth)},                                                 "Was that meant to cheer me up, or to make fun of me?"},
            {14, "Prof. Integral", {show(Prof), hide(Phi)},                                                 "All right, let's start the lesson."},
            {15, "Prof. Integral", {},                                                                      "Follow my instructions."},
            {16, kKeep,            {tutorialHandover("tutorSlime1", "tutorSlime2", 3), exitTo(ToBattle)},   kKeep},
        }},
        {"beginingAfterTutor", "quest", {}, {
            // step speaker        actions                                                              line
            {2,  "Phi",            {show(Phi)},                                                         "Phew. That was easy."},
            {3,  "Beth",           {hide(Phi), show(Beth)},                                             "I'll beat more monsters than you, just watch! See you!"},
            {4,  "Prof. Integral", {show(Prof), hide(Beth)},                                            "Beth! Don't go too far!"},
            {5,  "Phi",            {show(Phi), hide(Prof)},                                             "She's already gone."},
            {6,  "Phi",            {},                                                                  "She really wants to win that slime contest."},
            {7,  "",               {hide(Phi)},                                                         "..."},
            {8,  "Beth",           {show(Beth), face(Beth, Shock), stop(musicQuest), play(musicEnemy)}, "Kyaaaa!"},
            {9,  "Phi",            {show(Phi), hide(Beth), face(Phi, Shock)},                           "Beth?! BETH!"},
            {10, "",               {hide(Phi)},                                                         "..."},
            {11, "Prof. Integral", {show(Prof), face(Prof, Shock), goTo("grassland", 0)},               "Phi, wait! Come back!"},
        }},
        {"beginingAfterTutor", "grassland", {}, {
            // step speaker        actions                                                                  line
            {1,  "",               {hide(Prof), hideBackdrop(Quest), showBackdrop(Grassland)},              "..."},
            {2,  "Beth",           {show(Beth), face(Beth, Shock)},                                         "Somebody, help!"},
            {3,  "???",            {show(Enemy), hide(Beth)},                                               "Grrrrr..."},
            {4,  "Phi",            {show(Phi), hide(Enemy), face(Phi, Shock)},                              "What is that thing?!"},
            {5,  "???",            {hide(Phi), show(Vector)},                                               "Hm? What have we here?"},
            {6,  "???",            {},                                                                      "Let me guess... students from the academy?"},
            {7,  "Beth",           {hide(Vector), show(Beth)},                                              "Phi, let's run and tell the professor!"},
            {8,  "???",            {show(Vector), hide(Beth)},                                              "I'm afraid I can't let you run."},
            {9,  "???",            {},                                                                      "Minus Cyclop, attack!"},
            {10, "Minus Cyclop",   {hide(Vector), show(Enemy)},                                             "GROOOAAARR!"},
            {11, "Beth",           {hide(Enemy), show(Beth)},                                               "Kyaaa!"},
            {12, "Phi",            {hide(Beth), show(Phi)},                                                 "BETH!!!"},
            {13, "Phi",            {dimOn()},                                                               "..."},
            {14, "???",            {hide(Phi)},                                                             "...Summon me..."},
            {15, "Phi",            {show(Phi)},                                                             "A voice... in my head?"},
            {16, "Phi",            {face(Phi, Angry)},                                                      "Who's there?!"},
            {17, "???",            {hide(Phi)},                                                             "I am your guardian."},
            {18, "???",            {},                                                                      "Summon me. You need my power."},
            {19, "Phi",            {show(Phi)},                                                             "I don't have a choice..."},
            {20, "Phi",            {},                                                                      "Lend me your power!"},
            {21, "Phi",            {face(Phi, Focus), stop(musicEnemy), play(musicLegendaryPhi)},           "..."},
            {22, "Emperon",        {hide(Phi), show(Dragon)},                                               "I am Legend Binary Emperon."},
            {23, "Emperon",        {},                                                                      "I swear to protect you, my master."},
            {24, "Emperon",        {},                                                                      "Once you master my power, nothing can defeat it."},
            {25, "",               {hide(Dragon), giftSound(), card(cardBinaryPhi)},                        "(You receive \"Legend Binary Emperon\" Card!)."},
            {26, "",               {cardOff(), tutorialHandover("blank", "tutorMinusCyclop", 1), lendGuardian(), exitTo(ToBattle)},
                                                                                                            ""},
        }},
        {"beginingAfterSummonPhi", "quest", {}, {
            // step speaker        actions                                          line
            {2,  "Phi",            {show(Phi), face(Phi, Shock)},                   "Whoa... did I really do that?"},
            {3,  "???",            {show(Vector), hide(Phi), face(Vector, Shock)},  "What?!"},
            {4,  "???",            {},                                              "That dragon... it can't be!"},
            {5,  "Prof. Integral", {hide(Vector), show(Prof), face(Prof, Shock)},   "Phi! There you are!"},
            {6,  "???",            {show(Vector), hide(Prof), face(Vector, Angry)}, "Well, well. Prof. Integral."},
            {7,  "???",            {face(Vector, Normal)},                          "Long time no see."},
            {8,  "Prof. Integral", {hide(Vector), show(Prof), face(Prof, Normal)},  "Vector..."},
            {9,  "Prof. Integral", {},                                              "What are you doing here?"},
            {10, "Vector",         {show(Vector), hide(Prof)},                      "That's none of your business."},
            {11, "Vector",         {},                                              "Besides, I'm in no position to fight right now."},
            {12, "Phi",            {show(Phi), hide(Vector), face(Phi, Angry)},     "Hey! Come back and fight me!"},
            {13, "Vector",         {hide(Phi), show(Vector)},                       "Ha ha ha!"},
            {14, "Vector",         {},                                              "Next time, I'll show you the difference in our power."},
            {15, "Vector",         {},                                              "Don't think you're the only one who controls a legendary creature."},
            {16, "Vector",         {},                                              "Farewell."},
            {17, "Phi",            {show(Phi), hide(Vector)},                       "Wait!"},
            {18, "Prof. Integral", {hide(Phi), show(Prof)},                         "Stop, Phi! Let him go."},
            {19, "Phi",            {show(Phi), hide(Prof), face(Phi, Shock)},       "Argh... it hurts..."},
            {20, "",               {hide(Phi), face(Phi, Shock), dimOn()},          "..."},
            {21, "Beth",           {show(Beth), face(Beth, Shock)},                 "Phi!"},
            {22, "Prof. Integral", {hide(Beth), show(Prof), goTo("city")},          "Let's go back to the city for now."},
        }},
        {"beginingAfterSummonPhi", "city", {}, {
            // step speaker        actions                                                                  line
            {2,  "",               {hide(Prof), stop(musicEnemy), play(musicCity), hideBackdrop(Quest), showBackdrop(City), dimOff()},
                                                                                                            "..."},
            {3,  "Beth",           {hide(Phi), show(Beth), face(Beth, Sad)},                                "Phi, are you all right?"},
            {4,  "Phi",            {show(Phi), hide(Beth), face(Phi, Normal)},                              "I'm fine."},
            {5,  "Phi",            {face(Phi, Normal)},                                                     "Professor, I have so many questions."},
            {6,  "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Focus)},                              "..."},
            {7,  "Prof. Integral", {},                                                                      "I can't tell you the whole story."},
            {8,  "Prof. Integral", {face(Prof, Serious)},                                                   "Vector was my student."},
            {9,  "Prof. Integral", {},                                                                      "He was a genius. I meant him to be my successor."},
            {10, "Prof. Integral", {},                                                                      "But he changed. He left, and now he seeks the strongest creature."},
            {11, "Prof. Integral", {face(Prof, Shock)},                                                     "More importantly, Phi: how did you get that dragon's card?"},
            {12, "Phi",            {show(Phi), hide(Prof)},                                                 "The card? It's right here..."},
            {13, "Phi",            {},                                                                      "..."},
            {14, "Phi",            {face(Phi, Shock)},                                                      "It's gone!"},
            {15, "Phi",            {face(Phi, Shock)},                                                      "There's only this... it looks like a card fragment."},
            {16, "Prof. Integral", {hide(Phi), show(Prof)},                                                 "A card fragment?"},
            {17, "Prof. Integral", {face(Prof, Focus)},                                                     "I see. Now I understand."},
            {18, "Prof. Integral", {face(Prof, Normal)},                                                    "You are not yet strong enough to control that card."},
            {19, "Prof. Integral", {face(Prof, Normal)},                                                    "That dragon is one of the five legendary dragons that fought Nemesis ten years ago."},
            {20, "Prof. Integral", {face(Prof, Normal)},                                                    "After Nemesis was sealed, the five dragons vanished."},
            {21, "Prof. Integral", {face(Prof, Normal)},                                                    "They have been sleeping somewhere. If one has returned, something is about to happen."},
            {22, "Prof. Integral", {face(Prof, Normal)},                                                    "You may be the key to something nobody knows yet."},
            {23, "Beth",           {show(Beth), hide(Prof), face(Beth, Shock)},                             "Wow, Phi! Your guardian is a legendary dragon!"},
            {24, "Beth",           {face(Beth, Smile)},                                                     "Funny that it chose a kid like you."},
            {25, "Prof. Integral", {hide(Beth), show(Prof), face(Prof, Focus)},                             "Perhaps that is because..."},
            {26, "Prof. Integral", {face(Prof, Normal)},                                                    "No, never mind."},
            {27, "Prof. Integral", {},                                                                      "I can't answer your questions yet, Phi."},
            {28, "Prof. Integral", {},                                                                      "First you must grow strong enough to control the dragon."},
            {29, "Prof. Integral", {},                                                                      "As you grow stronger, you will get more of its fragments."},
            {30, "Prof. Integral", {},                                                                      "Eight fragment cards merge into one creature."},
            {31, "Phi",            {show(Phi), hide(Prof), face(Phi, Normal)},                              "..."},
            {32, "Phi",            {},                                                                      "Professor, may I leave the city?"},
            {33, "Phi",            {},                                                                      "I can't grow stronger just by studying in here."},
            {34, "Prof. Integral", {hide(Phi), show(Prof)},                                                 "Very well. I will ask an \"A\" grade student to watch over you."},
            {35, "Prof. Integral", {},                                                                      "But promise me one thing."},
            {36, "Prof. Integral", {},                                                                      "Explore and fight outside as you like, but never enter the Dark Castle."},
            {37, "Phi",            {show(Phi), hide(Prof)},                                                 "Okay. I promise."},
            {38, "Beth",           {hide(Phi), show(Beth), face(Beth, Normal)},                             "Professor, can I go too?"},
            {39, "Beth",           {face(Beth, Smile)},                                                     "I'll keep Phi out of trouble!"},
            {40, "Prof. Integral", {show(Prof), hide(Beth), face(Prof, Smile)},                             "All right. But an \"A\" grade student goes with you."},
            {41, "Prof. Integral", {},                                                                      "Or did you want to go alone with Phi? Ho ho ho."},
            {42, "Beth",           {hide(Prof), show(Beth), face(Beth, Shy)},                               "Th-that's not it..."},
            {43, "Prof. Integral", {show(Prof), hide(Beth), face(Prof, Normal)},                            "Now rest, and prepare for your adventure."},
            {44, "Prof. Integral", {},                                                                      "Try summoning other creatures at the summoning circle."},
            {45, "Prof. Integral", {},                                                                      "You can change your equipped guardian at home."},
            {46, "Prof. Integral", {},                                                                      "And come to me at the academy to raise your academy grade."},
            {47, "Phi",            {hide(Prof), show(Phi)},                                                 "Got it."},
            {48, "",               {hide(Phi), dimOn()},                                                    "(You lose \"Legend Binary Emperon\" Card)."},
            {49, "",               {giftSound()},                                                           "(You receive \"Legend Binary Emperon\" Card Fragment x1)."},
            {50, kKeep,            {progress(StoryStep::GrasslandEnter), exitTo(ToCity)},                   kKeep},
        }},
    };
}

}  // namespace numeria::story
