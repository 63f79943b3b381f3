// The grade-exam talks: one talk before each exam and one after a won exam, keyed by
// the grade examined ("D" .. "S") and by that grade with "WIN" appended.
//
//   "D" .. "A"   the examiner, one student in changing looks who swears each time that
//                he is not the one Phi beat before, calls for a WIN over him.
//   "DWIN" ..    he calls it beginner's luck and runs; the grade-up popup shows the
//   "AWIN"       new grade.
//   "S"          the professor, the only "S" grade in Numeria, is the last examiner;
//                Beth comes to cheer.
//   "SWIN"       the professor gives Phi his Legendary Bun.
//
// A talk has no location blocks: its block is named by its grade, and its everyTap
// column, the exam preamble, runs before every tap's step: the grade-up popup's two
// grades, the backdrop (the stadium for "S"), the examiner's look, the popup's line,
// and, after a won exam, the next grade to examine ("-" once none is left). The D
// examiner keeps the picture the portrait has at the scene's start. Each talk opens
// without music; its step 2 starts it. Before-talks end in the exam battle the academy
// handed over; after-talks end in the academy, the last one giving the reward guardian
// first (the skip does the same: StoryEventTable.cpp).
//
// One row a step (StoryScript.h): the step number, the speaker (kKeep leaves the label,
// "" clears it), the actions in the order they happen, the line (kKeep leaves it,
// "..." is silence).
#include "story/StoryChapters.h"

namespace numeria::story {

using enum Who;
using enum Face;
using enum Place;
using enum Music;
using enum Card;
using enum Popup;
using enum Exit;
using enum GradeUpText;

namespace {

// The preamble of a talk before an exam, and of one after a won exam.
Actions before(Place place, std::optional<Look> look) {
    // This list is replayed ahead of every tap's step, so it may hold only actions that name an
    // end state. The "D" talk has steps 2 to 10, so backdrop(Academy) is issued nine times and
    // asks for the same picture each time. An action that adds, toggles or starts something would
    // happen again on every tap, which is why the music starts in the row of step 2 and not here.
    // Because the place is set here, no exam row sets a backdrop; one set in a row would last only
    // until the next tap put this one back.
    Actions a{backdrop(place)};
    // An empty look adds no student() action, so nothing in the preamble touches the portrait's
    // picture; both grade D talks rely on this by passing std::nullopt. The test has to come
    // first, because dereferencing an empty optional is undefined behaviour. As the preamble
    // precedes the step's own actions, the look is set before any row shows the student: in "C",
    // student(Look::C) has been issued twice by the time step 3 runs show(Student). The "S" talk
    // also passes a look, Look::A, although none of its rows shows the student.
    if (look) a.push_back(student(*look));
    // The list holds one action for "D" and two for the other grades: before(Academy, Look::C)
    // gives backdrop(Academy), then student(Look::C). It sets no grade-up text and no next grade,
    // and neither does any row of the talks that use it. The exam has not been fought yet at this
    // point, so the grade to examine must stay as it is until the matching "WIN" talk plays.
    return a;
}
// The calls form a chain that has to stay in step: the curr of one talk is the prev of the
// following one (E, D, C, B, A, S), and next is the curr of the talk after it, so "CWIN" passes
// "D", "C" and "B". The block's name is curr with "WIN" added, written out by hand in the table.
// Four parameters share the type std::string_view, so swapped arguments still compile and would
// show up only as wrong text or a wrong next exam. Every call passes string literals, which live
// as long as the program; a view of a temporary string would dangle once the call's full
// expression ended.
Actions after(std::string_view prev, std::string_view curr, Place place, std::optional<Look> look,
              std::string_view desc, std::string_view next) {
    // The popup's texts are filled long before the popup appears. popupShow(popupGradeUp) sits in
    // a late row, step 9 in "DWIN" and step 23 in "SWIN", and by then the preamble has set both
    // grades on every tap since the talk opened. The rows can therefore show the popup at any step
    // without preparing it, and moving that action to another row needs no other change. For
    // "DWIN" the first three actions are Prev "E", Curr "D" and the academy backdrop.
    Actions a{gradeUpText(Prev, prev), gradeUpText(Curr, curr), backdrop(place)};
    // The same rule as in before(): without a look the portrait is left alone. What matters here
    // is that each talk after a won exam is given the same look as the talk before that exam,
    // Look::C for both "C" and "CWIN", so the examiner who loses is the one who was fought. The
    // two values are written separately in the table, so a change to one has to be made in the
    // other as well. "SWIN" passes Look::A like "S", and its rows show only the professor, Beth
    // and Phi.
    if (look) a.push_back(student(*look));
    // The sentence is passed in whole and not built from curr, which lets the last grade read
    // differently: "SWIN" ends it with three exclamation marks where the other four end with a
    // full stop. The price is that the grade letter stands twice in each call, once as curr and
    // once inside this text, and both must be changed together. Like the two grades, it is set
    // again on each tap, so it is in place whichever row shows the popup.
    a.push_back(gradeUpText(Desc, desc));
    // The next grade is given outright and not as "one further", because this runs once per tap.
    // "DWIN" has ten steps, 2 to 11, so "C" is set ten times and the result is still "C"; an
    // action that moved one grade on would run past the end. Setting it from the first tap also
    // means it is in place before the last row leaves for the academy. "BWIN", "AWIN" and "SWIN"
    // name the grade again in their last row, which runs after this one and so decides the final
    // value: both places must agree.
    a.push_back(nextGrade(next));
    // The list has five actions without a look and six with one. For "CWIN" it reads Prev "D",
    // Curr "C", backdrop(Academy), student(Look::C), the Desc sentence, nextGrade("B"). The reward
    // guardian is deliberately absent from it: rewardGuardian() stands in the last row of "SWIN",
    // where it runs on one tap only, while from here it would be issued again on each of that
    // talk's 24 steps.
    return a;
}

}  // namespace

// Builds the ten exam blocks as plain data, in the order the exams are taken, each talk before an
// exam followed by the one after it. before() and after() run while the table is being built; the
// actions they return are only stored, to be performed later on the taps. All blocks share the
// event kExamEvent, so the second field alone tells them apart and must stay unique. Each call
// makes a new vector that belongs to the caller. The elements are copied out of a braced list, so
// Block has to remain copyable.
std::vector<Block> examBlocks() {
    // Rules the rows keep: steps count up by one from 2, and exitTo() is the last action of the
    // last row, so anything that must happen first, such as rewardGuardian() in "SWIN", stands to
    // its left. Portraits and faces carry over from row to row. A change of speaker therefore
    // hides one portrait and shows the other, and a face stays until a row changes it: in "C",
    // step 5 sets Phi to Shock and step 6 has to set Normal again. The reset can also be made
    // while he is hidden, as in step 7 of "DWIN", so that he returns with the right face.
    return {
        {kExamEvent, "D", before(Academy, std::nullopt), {
            // step speaker        actions                                            line
            {2,  "Phi",            {show(Phi), play(musicPeacefull)},                 "My first grade exam. Grade D should be easy."},
            {3,  "Student D",      {hide(Phi), show(Student), studentShow()},         "Hold it right there!"},
            {4,  "Student D",      {},                                                "I am your examiner. You must WIN over me to pass."},
            {5,  "Student D",      {},                                                "And it will not be easy."},
            {6,  "Phi",            {show(Phi), hide(Student)},                        "(He heard me say that...)"},
            {7,  "Student D",      {hide(Phi), show(Student)},                        "Did you hear me?"},
            {8,  "Phi",            {show(Phi), hide(Student)},                        "Yes. But I will win."},
            {9,  "Student D",      {hide(Phi), show(Student)},                        "Enough talk!"},
            {10, "",               {hide(Student), exitTo(ToBattle)},                 "..."},
        }},
        {kExamEvent, "DWIN", after("E", "D", Academy, std::nullopt, "Now you are on Grade \"D\".", "C"), {
            // step speaker        actions                                            line
            {2,  "Phi",            {show(Phi), play(musicPeacefull)},                 "Told you."},
            {3,  "Student D",      {hide(Phi), show(Student), studentShow()},         "Hmph. Beginner's luck."},
            {4,  "Phi",            {show(Phi), hide(Student)},                        "(He will never admit he lost.)"},
            {5,  "Student D",      {hide(Phi), show(Student)},                        "Shut up!"},
            {6,  "Phi",            {show(Phi), hide(Student), face(Phi, Shock)},      "I didn't say anything!"},
            {7,  "Student D",      {hide(Phi), show(Student), face(Phi, Normal)},     "I'll win next time, you'll see!"},
            {8,  "",               {hide(Student), studentHide()},                    "(The examiner runs away.)"},
            {9,  "Phi",            {show(Phi), hide(Student), popupShow(popupGradeUp)}, "..."},
            {10, "Phi",            {},                                                "(Phi shrugs.)"},
            {11, "",               {hide(Phi), exitTo(ToAcademy)},                    "..."},
        }},
        {kExamEvent, "C", before(Academy, Look::C), {
            // step speaker        actions                                            line
            {2,  "Phi",            {show(Phi), play(musicPeacefull)},                 "I wonder who the examiner is this time."},
            {3,  "Student C",      {hide(Phi), show(Student), studentShow()},         "Welcome, grade D student."},
            {4,  "Student C",      {},                                                "I am your examiner. You must WIN over me to pass."},
            {5,  "Phi",            {show(Phi), hide(Student), face(Phi, Shock)},      "Huh?!"},
            {6,  "Phi",            {face(Phi, Normal)},                               "I think I know you..."},
            {7,  "Student C",      {hide(Phi), show(Student)},                        "What do you mean?"},
            {8,  "Phi",            {show(Phi), hide(Student)},                        "Didn't I beat you in the D exam?"},
            {9,  "Student C",      {hide(Phi), show(Student)},                        "..."},
            {10, "Student C",      {},                                                "No."},
            {11, "Student C",      {},                                                "I have never been beaten. You met someone else."},
            {12, "Phi",            {show(Phi), hide(Student), face(Phi, Shock)},      "But you look exactly the same!"},
            {13, "Phi",            {face(Phi, Normal)},                               "Well... everything except the face."},
            {14, "Student C",      {hide(Phi), show(Student)},                        "..."},
            {15, "Student C",      {},                                                "Let's start."},
            {16, "Phi",            {show(Phi), hide(Student)},                        "Fine by me."},
            {17, "",               {hide(Phi), exitTo(ToBattle)},                     "..."},
        }},
        {kExamEvent, "CWIN", after("D", "C", Academy, Look::C, "Now you are on Grade \"C\".", "B"), {
            // step speaker        actions                                            line
            {2,  "Phi",            {face(Phi, Smile), show(Phi), play(musicPeacefull)}, "Easy."},
            {3,  "Student C",      {hide(Phi), show(Student), studentShow()},         "..."},
            {4,  "Student C",      {},                                                "Beginner's luck."},
            {5,  "Phi",            {show(Phi), hide(Student), face(Phi, Shock)},      "I've heard that before!"},
            {6,  "Phi",            {face(Phi, Normal)},                               "Are you sure you aren't the D examiner?"},
            {7,  "Student C",      {hide(Phi), show(Student)},                        "..."},
            {8,  "Student C",      {},                                                "No."},
            {9,  "Student C",      {},                                                "All right, I give up."},
            {10, "Student C",      {},                                                "Bye, lucky boy!"},
            {11, "",               {hide(Student), studentHide()},                    "(The examiner runs away.)"},
            {12, "Phi",            {show(Phi), popupShow(popupGradeUp)},              "..."},
            {13, "Phi",            {},                                                "Was that the same person, or just a similar one?"},
            {14, "Phi",            {},                                                "(Phi shrugs.)"},
            {15, "",               {hide(Phi), exitTo(ToAcademy)},                    "..."},
        }},
        {kExamEvent, "B", before(Academy, Look::B), {
            // step speaker        actions                                            line
            {2,  "Phi",            {show(Phi), play(musicPeacefull)},                 "I have a bad feeling about this examiner."},
            {3,  "Student B",      {hide(Phi), show(Student), studentShow()},         "Greetings, grade C student."},
            {4,  "Phi",            {show(Phi), hide(Student), face(Phi, Serious)},    "Ugh..."},
            {5,  "Phi",            {},                                                "Why is it the same person at every grade?"},
            {6,  "Student B",      {hide(Phi), show(Student)},                        "I don't know what you mean. This exam is not easy."},
            {7,  "Student B",      {},                                                "You must WIN over me to pass."},
            {8,  "Phi",            {show(Phi), hide(Student), face(Phi, Normal)},     "I've beaten you twice already."},
            {9,  "Phi",            {},                                                "This is the third time."},
            {10, "Student B",      {hide(Phi), show(Student)},                        "I will show you the world of grade B!"},
            {11, "Phi",            {show(Phi), hide(Student)},                        "I'll finish this fast."},
            {12, "Student B",      {hide(Phi), show(Student)},                        "Let's rock!"},
            {13, kKeep,            {exitTo(ToBattle)},                                kKeep},
        }},
        {kExamEvent, "BWIN", after("C", "B", Academy, Look::B, "Now you are on Grade \"B\".", "A"), {
            // step speaker        actions                                            line
            {2,  "Phi",            {face(Phi, Shock), show(Phi), play(musicPeacefull)}, "Wow..."},
            {3,  "Phi",            {},                                                "He gets better every time."},
            {4,  "Phi",            {},                                                "That was not easy at all."},
            {5,  "Student B",      {hide(Phi), show(Student), face(Phi, Normal), studentShow()}, "..."},
            {6,  "Student B",      {},                                                "Beginner's luck."},
            {7,  "Phi",            {show(Phi), hide(Student)},                        "(There we go again.)"},
            {8,  "Student B",      {hide(Phi), show(Student)},                        "Um..."},
            {9,  "Student B",      {},                                                "This was our first battle, you know."},
            {10, "Phi",            {show(Phi), hide(Student)},                        "I don't know why you keep this up."},
            {11, "Phi",            {},                                                "But it was a great battle."},
            {12, "Phi",            {},                                                "You almost won. You are strong."},
            {13, "Student B",      {hide(Phi), show(Student)},                        "Thank you. You are a good fighter too."},
            {14, "Student B",      {},                                                "Let's fight again someday. Bye!"},
            {15, "",               {hide(Student)},                                   "(The examiner runs away.)"},
            {16, "Phi",            {show(Phi), hide(Student), popupShow(popupGradeUp)}, "..."},
            {17, "Phi",            {},                                                "Something tells me I'll fight him again soon."},
            {18, "Phi",            {},                                                "(Phi shrugs.)"},
            {19, "",               {hide(Phi), nextGrade("A"), exitTo(ToAcademy)},    "..."},
        }},
        {kExamEvent, "A", before(Academy, Look::A), {
            // step speaker        actions                                            line
            {2,  "Phi",            {show(Phi), play(musicPeacefull)},                 "So who is the examiner this time?"},
            {3,  "Student A",      {hide(Phi), show(Student), studentShow()},         "Hello, Phi."},
            {4,  "Phi",            {show(Phi), hide(Student)},                        "Why am I not surprised?"},
            {5,  "Phi",            {},                                                "How are you?"},
            {6,  "Student A",      {hide(Phi), show(Student)},                        "I'm well, thank you."},
            {7,  "Student A",      {},                                                "This is the A grade exam."},
            {8,  "Student A",      {},                                                "It is very hard, and I will not hold back."},
            {9,  "Phi",            {show(Phi), hide(Student), face(Phi, Serious)},    "Then I'll go all out."},
            {10, "Phi",            {face(Phi, Serious)},                              "I will WIN again, just like before."},
            {11, "Student A",      {hide(Phi), show(Student)},                        "Ha ha ha!"},
            {12, "Student A",      {},                                                "So confident. Let's see."},
            {13, "Student A",      {},                                                "Sweet dreams of winning!"},
            {14, "",               {hide(Student), exitTo(ToBattle)},                 "..."},
        }},
        {kExamEvent, "AWIN", after("B", "A", Academy, Look::A, "Now you are on Grade \"A\".", "S"), {
            // step speaker        actions                                            line
            {2,  "Student A",      {show(Student), studentShow(), play(musicPeacefull)}, "..."},
            {3,  "Student A",      {},                                                "Congratulations. You are an \"A\" grade now, an elite class student."},
            {4,  "Phi",            {face(Phi, Serious), show(Phi), hide(Student)},    "You are really strong, Student A."},
            {5,  "Phi",            {},                                                "I thought I would fail."},
            {6,  "Phi",            {},                                                "You must have studied hard since the D exam."},
            {7,  "Student A",      {hide(Phi), show(Student)},                        "Hm? I didn't hear that."},
            {8,  "Student A",      {},                                                "But I admit that you are strong."},
            {9,  "Student A",      {},                                                "Beginner's luck, maybe."},
            {10, "Phi",            {show(Phi), hide(Student), face(Phi, Shock)},      "Do you say that to every student?"},
            {11, "Phi",            {},                                                "After every exam you lose?"},
            {12, "Student A",      {hide(Phi), show(Student), face(Phi, Normal)},     "Grade A is not the final test."},
            {13, "Student A",      {},                                                "The next exam is the final one."},
            {14, "Student A",      {},                                                "Grade S is another level. Only one person holds it."},
            {15, "Student A",      {},                                                "At your strength now, you cannot WIN."},
            {16, "Phi",            {show(Phi), hide(Student)},                        "After this exam, I know."},
            {17, "Phi",            {face(Phi, Shock)},                                "Wait..."},
            {18, "Phi",            {},                                                "If you are the S examiner..."},
            {19, "Phi",            {},                                                "...were you holding back all along?"},
            {20, "Student A",      {hide(Phi), show(Student), face(Phi, Normal)},     "Until we meet again."},
            {21, "Student A",      {studentHide()},                                   "(Student A runs away.)"},
            {22, "Phi",            {show(Phi), hide(Student), popupShow(popupGradeUp)}, "..."},
            {23, "Phi",            {},                                                "Darn it!"},
            {24, "Phi",            {},                                                "I will get stronger."},
            {25, "Phi",            {},                                                "I'll train and prepare strong guardians for the S exam."},
            {26, "",               {hide(Phi), nextGrade("S"), exitTo(ToAcademy)},    "..."},
        }},
        {kExamEvent, "S", before(Stadium, Look::A), {
            // step speaker        actions                                            line
            {2,  "Phi",            {show(Phi), play(musicPeacefull)},                 "I'm ready."},
            {3,  "Prof. Integral", {hide(Phi), show(Prof)},                           "Welcome, Phi."},
            {4,  "Prof. Integral", {face(Prof, Smile)},                               "I am proud of you."},
            {5,  "Prof. Integral", {},                                                "You have qualified for the S grade exam."},
            {6,  "Beth",           {show(Beth), hide(Prof)},                          "Phi!"},
            {7,  "Beth",           {face(Beth, Smile)},                               "I came to cheer for you!"},
            {8,  "Beth",           {},                                                "Don't lose!"},
            {9,  "Phi",            {hide(Beth), show(Phi)},                           "Of course."},
            {10, "Phi",            {face(Beth, Normal)},                              "I will win."},
            {11, "Phi",            {},                                                "By the way..."},
            {12, "Phi",            {},                                                "Where is the examiner with the letter on his face?"},
            {13, "Phi",            {},                                                "I bet he has an \"S\" face this time."},
            {14, "Prof. Integral", {hide(Phi), show(Prof), face(Prof, Focus)},        "..."},
            {15, "Prof. Integral", {},                                                "Numeria has only one grade S person."},
            {16, "Prof. Integral", {},                                                "That person is the examiner."},
            {17, "Phi",            {show(Phi), hide(Prof)},                           "Student A said so too."},
            {18, "Prof. Integral", {hide(Phi), show(Prof)},                           "Your opponent this time..."},
            {19, "Prof. Integral", {face(Prof, Serious)},                             "...is me."},
            {20, "Phi",            {show(Phi), hide(Prof), face(Phi, Shock)},         "What?!"},
            {21, "Prof. Integral", {hide(Phi), show(Prof)},                           "As the only \"S\" grade warrior of Numeria,"},
            {22, "Prof. Integral", {},                                                "I ask you to fight with all your strength."},
            {23, "Prof. Integral", {},                                                "I will show no mercy."},
            {24, "",               {hide(Prof), exitTo(ToBattle)},                    "..."},
        }},
        {kExamEvent, "SWIN", after("A", "S", Stadium, Look::A, "Now you are on Grade \"S\"!!!", "-"), {
            // step speaker        actions                                            line
            {2,  "Prof. Integral", {face(Prof, Shock), show(Prof), play(musicPeacefull)}, "Impressive..."},
            {3,  "Prof. Integral", {face(Prof, Smile)},                               "You have become strong, Phi."},
            {4,  "Beth",           {show(Beth), hide(Prof), face(Beth, Shock)},       "..."},
            {5,  "Beth",           {},                                                "I can't believe it. You passed!"},
            {6,  "Beth",           {face(Beth, Smile)},                               "You beat the professor!"},
            {7,  "Phi",            {face(Phi, Shock), hide(Beth), show(Phi)},         "I can't believe it either."},
            {8,  "Beth",           {show(Beth), hide(Phi)},                           "You are the second \"S\" grade in Numeria!"},
            {9,  "Phi",            {hide(Beth), show(Phi), face(Phi, Smile)},         "Thank you for cheering for me, Beth."},
            {10, "Phi",            {},                                                "I can't lose while you are watching."},
            {11, "Beth",           {show(Beth), hide(Phi), face(Beth, Shy)},          "..."},
            {12, "Beth",           {},                                                "W-what are you saying..."},
            {13, "Beth",           {},                                                "..."},
            {14, "Prof. Integral", {hide(Beth), show(Prof), face(Prof, Focus)},       "Ahem."},
            {15, "Prof. Integral", {face(Prof, Normal)},                              "Sorry to interrupt."},
            {16, "Prof. Integral", {face(Phi, Normal)},                               "Phi, I have a reward for you."},
            {17, "",               {hide(Prof), giftSound(), card(cardBun)},          "You got S Guardian, Legendary Bun!"},
            {18, "Phi",            {face(Phi, Smile), show(Phi), cardOff()},          "Thank you, Professor!"},
            {19, "Prof. Integral", {hide(Phi), show(Prof)},                           "The Bun has been my best friend for years."},
            {20, "Prof. Integral", {},                                                "He is strong, but you can train him and control him."},
            {21, "Prof. Integral", {},                                                "He will help you on your journey."},
            {22, "Phi",            {show(Phi), hide(Prof)},                           "I will train him as you did."},
            {23, "Prof. Integral", {hide(Phi), show(Prof), popupShow(popupGradeUp)},  "Now, continue your journey."},
            {24, "Phi",            {show(Phi), hide(Prof)},                           "Thank you, Professor."},
            {25, "",               {hide(Phi), rewardGuardian(), nextGrade("-"), exitTo(ToAcademy)}, "..."},
        }},
    };
}

}  // namespace numeria::story
