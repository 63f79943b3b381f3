// How each story event opens and what its skip does.
//
// The opening runs once the screen has opened: the event's backdrop, its music and its
// first location block (the step counter stays 1, so the first tap performs step 2;
// "begining" starts at 0 with its chapter-1 popup and timer, so step 1 comes by tap or
// after 4 s). The exam talks open on the academy (the "S" exam on the stadium) and
// start their music at step 2.
//
// The skip performs the event's own end at once, with exactly the writes a fully
// played event makes: the stage events' progress write (which otherwise happens at
// their first step) included. "volcanoAfterBoss" does not leave: its skip shows the
// to-be-continued popup and puts the counter at castle step 7, so the next tap performs
// step 8, the way to the city.
#include "story/StoryScript.h"

namespace numeria::story {

using enum Place;
using enum Music;
using enum Exit;
using enum Popup;

std::vector<Event> gameStoryEvents() {
    return {
        // event                    grade   opening                                                          skip
        {"begining",                "",     {backdrop(Home), popupShow(popupChapter1), goTo("home", 0), chapterTimer()},
                                            {tutorialHandover("tutorSlime1", "tutorSlime2", 3), exitTo(ToBattle)}},
        {"beginingAfterTutor",      "",     {backdrop(Quest), play(musicQuest), goTo("quest")},
                                            {tutorialHandover("blank", "tutorMinusCyclop", 1), lendGuardian(), exitTo(ToBattle)}},
        {"beginingAfterSummonPhi",  "",     {backdrop(Quest), play(musicEnemy), goTo("quest")},      {progress(StoryStep::GrasslandEnter), exitTo(ToCity)}},

        {"grasslandEnter",          "",     {backdrop(Grassland), play(musicQuest), goTo("grassland")}, {energy(2), storyBattleHandover(), exitTo(ToBattle)}},
        {"grasslandBeforeBoss",     "",     {backdrop(Grassland), play(musicQuest), goTo("grassland")}, {energy(3), storyBattleHandover(), exitTo(ToBattle)}},
        {"grasslandAfterBoss",      "",     {backdrop(Grassland), play(musicQuest), goTo("grassland")}, {progress(StoryStep::ForestEnter), exitTo(ToCity)}},
        {"forestEnter",             "",     {backdrop(Forest),    play(musicQuest), goTo("forest")},    {energy(2), storyBattleHandover(), exitTo(ToBattle)}},
        {"forestBeforeBoss",        "",     {backdrop(Forest),    play(musicQuest), goTo("forest")},    {energy(3), storyBattleHandover(), exitTo(ToBattle)}},
        {"forestAfterBoss",         "",     {backdrop(Forest),    play(musicQuest), goTo("forest")},    {progress(StoryStep::RiverEnter), exitTo(ToCity)}},
        {"riverEnter",              "",     {backdrop(River),     play(musicQuest), goTo("river")},     {energy(2), storyBattleHandover(), exitTo(ToBattle)}},
        {"riverBeforeBoss",         "",     {backdrop(River),     play(musicQuest), goTo("river")},     {energy(3), storyBattleHandover(), exitTo(ToBattle)}},
        {"riverAfterBoss",          "",     {backdrop(River),     play(musicQuest), goTo("river")},     {progress(StoryStep::DesertEnter), exitTo(ToCity)}},
        {"desertEnter",             "",     {backdrop(Desert),    play(musicQuest), goTo("desert")},    {energy(2), storyBattleHandover(), exitTo(ToBattle)}},
        {"desertBeforeBoss",        "",     {backdrop(Desert),    play(musicQuest), goTo("desert")},    {energy(3), storyBattleHandover(), exitTo(ToBattle)}},
        {"desertAfterBoss",         "",     {backdrop(Desert),    play(musicQuest), goTo("desert")},    {progress(StoryStep::RuinsEnter), exitTo(ToCity)}},
        {"ruinsEnter",              "",     {backdrop(Ruins),     play(musicQuest), goTo("ruins")},     {energy(2), storyBattleHandover(), exitTo(ToBattle)}},
        {"ruinsBeforeBoss",         "",     {backdrop(Ruins),     play(musicQuest), goTo("ruins")},     {energy(3), storyBattleHandover(), exitTo(ToBattle)}},
        {"ruinsAfterBoss",          "",     {backdrop(Ruins),     play(musicQuest), goTo("ruins")},     {progress(StoryStep::VolcanoEnter), exitTo(ToCity)}},
        {"volcanoEnter",            "",     {backdrop(Volcano),   play(musicQuest), goTo("volcano")},   {energy(2), storyBattleHandover(), exitTo(ToBattle)}},
        {"volcanoBeforeBoss",       "",     {backdrop(Volcano),   play(musicQuest), goTo("volcano")},   {energy(3), storyBattleHandover(), exitTo(ToBattle)}},
        {"volcanoAfterBoss",        "",     {backdrop(Volcano),   play(musicQuest), goTo("volcano")},
                                            {progress(StoryStep::StoryFinished), popupShow(popupTobeContinue), goTo("castle", 7),
                                             stop(musicEnemy), stop(musicPeacefull), stop(musicQuest), play(musicOpening)}},

        {kExamEvent,                "D",    {backdrop(Academy)},                      {exitTo(ToBattle)}},
        {kExamEvent,                "DWIN", {backdrop(Academy)},                      {nextGrade("C"), exitTo(ToAcademy)}},
        {kExamEvent,                "C",    {backdrop(Academy)},                      {exitTo(ToBattle)}},
        {kExamEvent,                "CWIN", {backdrop(Academy)},                      {nextGrade("B"), exitTo(ToAcademy)}},
        {kExamEvent,                "B",    {backdrop(Academy)},                      {exitTo(ToBattle)}},
        {kExamEvent,                "BWIN", {backdrop(Academy)},                      {nextGrade("A"), exitTo(ToAcademy)}},
        {kExamEvent,                "A",    {backdrop(Academy)},                      {exitTo(ToBattle)}},
        {kExamEvent,                "AWIN", {backdrop(Academy)},                      {nextGrade("S"), exitTo(ToAcademy)}},
        {kExamEvent,                "S",    {backdrop(Academy), backdrop(Stadium)},   {exitTo(ToBattle)}},
        {kExamEvent,                "SWIN", {backdrop(Academy), backdrop(Stadium)},   {rewardGuardian(), nextGrade("-"), exitTo(ToAcademy)}},
        {kExamEvent,                kOtherGrades, {backdrop(Academy)},                {}},
    };
}

}  // namespace numeria::story
