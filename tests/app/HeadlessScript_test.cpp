// The line protocol of `numeria --headless`, through the driver and through the program.
#include "app/HeadlessScript.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace numeria {
namespace {

TEST(HeadlessScript, AnswersEveryCommandWithOneLine) {
    Driver driver(Driver::Options{{}, false});
    int taps = 0;
    driver.engine().registerScene("Demo", [&](Scene& s) {
        Element& title = s.root().addChild("Title");
        title.txt().value = "Hello";
        title.img().sprite = "logo";
        title.anim().setBool("isActive", true);
        // The element's name serves tap and the bound name serves press: two routes to one
        // counter, and both must reach it for the total of two.
        s.root().addChild("Go").bind("go", [&] { ++taps; });
        s.root().addChild("Hidden").setShown(false);
    });
    ASSERT_TRUE(driver.load("Demo"));
    HeadlessScript script(driver);
    // One script answers the whole table, so the rows form a session: set-int coins 12 must stand
    // before setting coins, and quit comes last, its effect read through quit() after the loop.
    const std::pair<const char*, const char*> cases[] = {
        {"scene", "Demo"},
        {"text Title", "Hello"},
        {"sprite Title", "logo"},
        {"shown Hidden", "false"},
        {"shown Title", "true"},
        {"flag Title isActive", "true"},
        {"tap Go", "ok"},
        {"press go", "ok"},
        {"tap Hidden", "error: cannot tap Hidden: it is hidden"},
        {"tap Nowhere", "error: cannot tap Nowhere: no such element in Demo"},
        {"press nothing", "error: no shown button is bound to nothing"},
        {"setting missing", "0"},
        {"set-int coins 12", "ok"},
        {"setting coins", "12"},
        {"set-text stage Forest", "ok"},
        {"setting stage", "Forest"},
        {"run 1.5", "ok"},
        {"run soon", "error: run needs a number of seconds"},
        {"clock +3600", "ok"},
        {"clock 5", "error: clock needs +SECONDS or -SECONDS"},
        {"ads loaded", "ok"},
        {"swipe up", "error: swipe needs left or right"},
        {"fly away", "error: unknown command fly"},
        {"", "ok"},  // a blank or comment line is answered too, or a pipe waits for ever
        {"   ", "ok"},
        {"# a note", "ok"},
        {"quit", "ok"},
    };
    for (const auto& [command, expected] : cases) EXPECT_EQ(script.answer(command), expected) << command;
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(script.quit());
    // Frames pass only for the load, the two accepted taps and the accepted run: 1.5 s at 60
    // frames a second is 90, so the total is 93. Refused commands, settings and clock +3600 add
    // none; the clock's jump is not played out as frames.
    EXPECT_EQ(driver.engine().time().frame, 1 + 2 + 90);  // the load, two taps, 1.5 s
}

TEST(HeadlessScript, AnAnswerStaysOnOneLine) {
    Driver driver(Driver::Options{{}, false});
    driver.engine().registerScene("Demo", [](Scene& s) {
        s.root().addChild("Note").txt().value = "two\nlines\r";
        // Path holds a backslash followed by n, the same two characters that stand for a line
        // break in an answer. Unless the backslash itself is doubled, a reader could not tell this
        // path from C:, a break and ew.
        s.root().addChild("Path").txt().value = "C:\\new";  // a backslash, then "new"
    });
    ASSERT_TRUE(driver.load("Demo"));
    driver.platform().settings().setString("memo", "a\nb");
    driver.platform().settings().setString("escape", "a\\nb");
    HeadlessScript script(driver);
    EXPECT_EQ(script.answer("text Note"), "two\\nlines\\r");
    EXPECT_EQ(script.answer("text Path"), "C:\\\\new") << "a backslash reads apart from a line break";
    EXPECT_EQ(script.answer("setting memo"), "a\\nb");
    EXPECT_EQ(script.answer("setting escape"), "a\\\\nb");
    const std::string dump = script.answer("dump");
    // dump is the exception to the one-line rule: its lines are joined by breaks with none after
    // the last, so three elements give two. A break left unescaped in Note would raise the count.
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 2) << "a line each for the root, the note, the path: " << dump;
    EXPECT_NE(dump.find("Note text=\"two\\nlines\\r\""), std::string::npos) << dump;
}

TEST(HeadlessScript, RefusesClockJumpsAndRunsItCannotMake) {
    Driver driver(Driver::Options{{}, false});
    driver.engine().registerScene("Demo", [](Scene&) {});
    ASSERT_TRUE(driver.load("Demo"));
    HeadlessScript script(driver);
    const DateTime before = driver.platform().clock().now();
    // Each jump has a proper sign but a size that cannot be used. inf and nan are not amounts;
    // 1e19 is past the largest signed 64-bit integer, about 9.2e18, so converting it to one would
    // be undefined; 400000000000 s would fit, yet it is over 12,000 years and is refused too.
    for (const char* jump : {"clock +inf", "clock +nan", "clock -nan", "clock +1e19", "clock -1e19", "clock -inf",
                             "clock +400000000000"}) {
        // rfind with start 0 can match only at the beginning, so a result of 0 means that the
        // answer starts with the prefix; the wording after it is left open.
        EXPECT_EQ(script.answer(jump).rfind("error: ", 0), 0u) << jump;
        EXPECT_EQ(driver.platform().clock().now(), before) << jump;
    }
    const auto frames = driver.engine().time().frame;
    // A week is 7 * 86400 = 604800 s, and 604801 is one past it. 4e7 s would be 2.4e9 frames at 60
    // a second, more than a signed 32-bit count can hold.
    for (const char* run : {"run 4e7", "run inf", "run nan", "run -1", "run 604801"}) {
        EXPECT_EQ(script.answer(run).rfind("error: ", 0), 0u) << run;
    }
    EXPECT_EQ(driver.engine().time().frame, frames);
    EXPECT_EQ(script.answer("clock +86400"), "ok");
    EXPECT_EQ(driver.platform().clock().now().seconds, before.seconds + 86400);
}

TEST(HeadlessScript, AScriptedRunKeepsOnlyTheLogLineItsLogCommandReads) {
    LaunchOptions launch;
    launch.dataDir = makeTemporaryFolder("numeria-log");
    std::string error;
    auto options = Driver::forLaunch(launch, error);
    ASSERT_TRUE(options) << error;
    options->platform.echoLog = false;
    options->registerGameScenes = false;
    {
        // The inner block ends the driver before its data folder is removed.
        Driver driver(*options);
        HeadlessScript script(driver);
        // Counting from 0, the last of the 5000 lines is 4999. The log command answers it while
        // logLines() holds a single entry, so the lines kept do not grow with the length of a
        // script.
        for (int i = 0; i < 5000; ++i) Log::line("TEST: line " + std::to_string(i));
        EXPECT_EQ(script.answer("log"), "TEST: line 4999");
        EXPECT_EQ(driver.logLines().size(), 1u) << "the earlier lines are not kept in memory";
    }
    std::filesystem::remove_all(launch.dataDir);

    // The second argument bounds how many lines are kept: 0 keeps none, and without it all three
    // writes below stay.
    StandardLog none(false, 0);
    none.write("gone");
    EXPECT_TRUE(none.lines().empty());
    StandardLog all(false);
    for (int i = 0; i < 3; ++i) all.write("kept");
    EXPECT_EQ(all.lines().size(), 3u) << "tests read every line";
}

TEST(HeadlessScript, TheProgramAnswersOnStandardOutput) {
    const std::string folder = makeTemporaryFolder("numeria-headless").string();
    // The doubled backslash leaves \n for the shell's printf to turn into a line break, so six
    // lines are sent. Five are answered: the second scene stands after quit. Standard error is
    // dropped, as the comparison is of standard output alone.
    const std::string command = std::string("printf 'scene\\n\\n# a note\\nbogus\\nquit\\nscene\\n' | ") + NUMERIA_PROGRAM +
                                " --headless --seed 3 --clock 2026-12-26T10:00:00 --data-dir " + folder + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(out, "LogoStoryScene\nok\nok\nerror: unknown command bogus\nok\n")
        << "one answer a line, the blank and the comment too; nothing is read after quit";
    std::filesystem::remove_all(folder);
}

TEST(HeadlessScript, ShotDrawsThroughTheRunsShooterAndIsRefusedWithoutOne) {
    Driver driver(Driver::Options{{}, false});
    driver.engine().registerScene("Demo", [](Scene&) {});
    ASSERT_TRUE(driver.load("Demo"));
    EXPECT_EQ(HeadlessScript(driver).answer("shot a.png"), "error: shot draws only in a --screenshot run");
    std::vector<std::string> drawn;
    // The shooter reports through its string: empty means drawn, and any other text becomes the
    // answer after the error prefix. Noting the scene and the file shows which driver and name
    // reached it.
    HeadlessScript script(driver, [&](Driver& d, const std::string& file) {
        drawn.push_back(d.sceneName() + ":" + file);
        return file == "bad.png" ? std::string("the folder is read-only") : std::string();
    });
    EXPECT_EQ(script.answer("shot"), "error: shot needs a PNG file name");
    EXPECT_EQ(script.answer("shot shots/one.png"), "ok");
    EXPECT_EQ(script.answer("shot bad.png"), "error: the folder is read-only");
    // A shot with no file name is refused before the shooter is called, so it leaves no entry;
    // bad.png has one because the shooter itself turned it down.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Demo:shots/one.png", "Demo:bad.png"}));
}

// Both a screenshot run and `--script -` read the commands from standard input, and the
// pictures the script asks for are written as it goes.
TEST(HeadlessScript, AScreenshotRunTakesItsScriptFromStandardInputAndKeepsItsShots) {
    const std::filesystem::path folder = makeTemporaryFolder("numeria-shots");
    const std::string command = std::string("printf 'scene\\nshot ") + (folder / "cover.png").string() +
                                "\\nquit\\n' | " + NUMERIA_PROGRAM + " --screenshot " + (folder / "end.png").string() +
                                " --script - --data-dir " + (folder / "data").string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(out, "LogoStoryScene\nok\nok\n");
    EXPECT_GT(std::filesystem::file_size(folder / "cover.png"), 1000u);
    EXPECT_TRUE(std::filesystem::exists(folder / "end.png"));
    std::filesystem::remove_all(folder);
}

// Runs the program with these arguments (after these environment settings, if any) and
// an empty standard input; the exit code and what it wrote on standard error.
std::pair<int, std::string> runProgram(const std::string& args, const std::string& environment = "") {
    // The redirections apply from left to right: standard error first takes over the pipe, then
    // standard output alone goes to /dev/null. In the other order both would be discarded and the
    // returned text would be empty.
    const std::string command = "env " + environment + " " + NUMERIA_PROGRAM + " " + args + " </dev/null 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) said += buffer;
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

TEST(HeadlessScript, BadSecondsAndAFolderForAScriptAreRefusedInOneLine) {
    const std::filesystem::path folder = makeTemporaryFolder("numeria-options");
    const std::string data = " --data-dir " + (folder / "data").string();
    // 3s is the row that needs the whole text to be read: a parse that stopped at the first odd
    // character would take it for 3. The last row passes an existing folder, so it is refused for
    // its kind, not for being missing.
    struct Case {
        std::string args;
        const char* said;
    } cases[] = {
        {"--headless --after abc" + data, "--after wants a number of seconds"},
        {"--headless --after 3s" + data, "--after wants a number of seconds"},
        {"--headless --after -1" + data, "--after wants a number of seconds"},
        {"--headless --script " + folder.string() + data, "is a folder"},
    };
    for (const Case& c : cases) {
        const auto [code, said] = runProgram(c.args);
        EXPECT_EQ(code, 2) << c.args;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.args << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.args << ": " << said;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "game.ksv")) << "the game never started";
    std::filesystem::remove_all(folder);
}

bool emptyFolder(const std::filesystem::path& folder) {
    // is_directory must come first: is_empty throws on a missing path and is also true of a
    // zero-length file. A missing folder therefore answers false.
    return std::filesystem::is_directory(folder) && std::filesystem::is_empty(folder);
}

// Without --data-dir a script plays in a fresh temporary folder, removed afterwards:
// the player's own data folder is never written.
TEST(HeadlessScript, AScriptedRunWithoutADataFolderLeavesThePlayersSavesAlone) {
    const std::filesystem::path folder = makeTemporaryFolder("numeria-own");
    const std::filesystem::path home = folder / "home", temporary = folder / "tmp";
    std::filesystem::create_directories(home / "data");
    std::filesystem::create_directories(temporary);
    // All three variables point inside the test's own folder, so whatever a run leaves in its home
    // or temporary place can be inspected there, away from the real home of whoever runs the
    // tests.
    const std::string environment =
        "HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "data").string() + " TMPDIR=" + temporary.string();
    for (const std::string& args : {std::string("--headless --seed 3"), "--screenshot " + (folder / "shot.png").string()}) {
        const auto [code, said] = runProgram(args, environment);
        EXPECT_EQ(code, 0) << args << ": " << said;
        EXPECT_FALSE(std::filesystem::exists(home / "data" / "numeria")) << args << " wrote into the player's folder";
        EXPECT_TRUE(emptyFolder(temporary)) << args << " left its temporary folder behind";
    }
    std::filesystem::remove_all(folder);
}

// A start that cannot go on says why in one line and exits 2, never by an exception out
// of the program: a TMPDIR naming a missing folder leaves no temporary folder to play
// in, and a window needs a display.
TEST(HeadlessScript, AStartThatCannotGoOnSaysWhyInOneLineAndExits2) {
    const std::filesystem::path folder = makeTemporaryFolder("numeria-nostart");
    const std::string noTemporary = "TMPDIR=" + (folder / "missing").string();
    // Only the third case brings a data folder, so it needs no temporary one and stops at the
    // video driver instead.
    struct Case {
        std::string environment, args;
        const char* said;
    } cases[] = {
        {noTemporary, "--headless", "temporary data folder"},
        {noTemporary, "--screenshot " + (folder / "shot.png").string(), "temporary data folder"},
        {"SDL_VIDEODRIVER=none", "--data-dir " + (folder / "data").string(), "no display"},
    };
    for (const Case& c : cases) {
        const auto [code, said] = runProgram(c.args, c.environment);
        EXPECT_EQ(code, 2) << c.args << ": " << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.args << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.args << ": " << said;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace numeria
