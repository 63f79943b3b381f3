// The line protocol of `numeria --headless`, through the driver and through the program.
#include "app/HeadlessScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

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
        s.root().addChild("Go").bind("go", [&] { ++taps; });
        s.root().addChild("Hidden").setShown(false);
    });
    ASSERT_TRUE(driver.load("Demo"));
    HeadlessScript script(driver);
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
        {"quit", "ok"},
    };
    for (const auto& [command, expected] : cases) EXPECT_EQ(script.answer(command), expected) << command;
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(script.quit());
    EXPECT_EQ(driver.engine().time().frame, 1 + 2 + 90);  // the load, two taps, 1.5 s
}

TEST(HeadlessScript, TheProgramAnswersOnStandardOutput) {
    const std::string folder = makeTemporaryFolder("numeria-headless").string();
    const std::string command = std::string("printf 'scene\\nbogus\\nquit\\nscene\\n' | ") + NUMERIA_PROGRAM +
                                " --headless --seed 3 --clock 2026-12-26T10:00:00 --data-dir " + folder + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(out, "LogoStoryScene\nerror: unknown command bogus\nok\n") << "nothing is read after quit";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace numeria
