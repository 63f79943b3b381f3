// The renderer draws what the scene tree says, where it says: pictures of the game's
// scenes and of a small scene with elements at known places, read back pixel by pixel
// (canvas y up, the picture's rows y down).
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/Driver.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"
#include "frontend/SdlHandles.h"

namespace numeria {
namespace {

namespace fs = std::filesystem;

// A flat colour behind everything in the known scene. Its channels add up to only 120 and blue
// leads red by exactly 40, and the colour checks further down rely on both.
constexpr Color kBackdrop{20, 40, 60, 255};
constexpr Color kRed{200, 30, 30, 255};
constexpr Color kGreen{0, 200, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Compares red, green and blue one by one and leaves alpha out. The tolerance of 3 per channel
// absorbs rounding from blending and scaling, so 200 matches 197 to 203.
bool near(Color a, Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult pixelIs(const OffscreenCanvas& canvas, float x, float y, Color want) {
    // Takes canvas coordinates with y up, the same ones the scene uses, so a test can quote an
    // element's position directly. The result carries the colour found, so a failure explains
    // itself.
    const Color got = canvas.canvasPixel(x, y);
    if (near(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel at canvas (" << x << ", " << y << ") is (" << int(got.r) << ", "
                                         << int(got.g) << ", " << int(got.b) << "), want (" << int(want.r) << ", "
                                         << int(want.g) << ", " << int(want.b) << ")";
}

// Samples the middle of each 16 px cell, 45 columns by 80 rows, which is 3600 pixels. Colours are
// compared exactly here, without the tolerance of near(), so a flat picture gives 1.
int distinctColours(const OffscreenCanvas& canvas) {
    std::set<std::uint32_t> seen;
    for (int y = 8; y < 1280; y += 16)
        for (int x = 8; x < 720; x += 16) {
            const Color c = canvas.canvasPixel(static_cast<float>(x), static_cast<float>(y));
            // Packs the three channels into one number so that the set can compare them: (200, 30,
            // 30) becomes 0xC81E1E.
            seen.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
        }
    return static_cast<int>(seen.size());
}

// A PNG of solid halves: left `left`, right `right`.
void writeHalves(const fs::path& file, Color left, Color right) {
    // The picture is 20 by 10 with its seam at column 10. Drawn into a 100 by 50 element it is
    // stretched five times, and the seam falls on the element's centre.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect l{0, 0, 10, 10}, r{10, 0, 10, 10};
    SDL_FillRect(s.get(), &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, 255));
    SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, 255));
    // An ASSERT leaves only this function, which has to return void for it. SetUp carries on after
    // a failed save, and the test is still marked as failed.
    ASSERT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0) << IMG_GetError();
}

// Position is the centre of the element relative to its parent, not a corner. The new child is
// returned so that a caller can go on to switch it off or give it a sprite.
Element& box(Element& parent, const std::string& name, Vec2 at, Vec2 size, Color color, bool panel = false) {
    Element& e = parent.addChild(name);
    e.position = {at.x, at.y, 0};
    e.size = size;
    e.img().color = color;
    e.img().panel = panel;
    return e;
}

// Elements at known places over a flat backdrop.
void buildKnownScene(Scene& s) {
    Element& root = s.root();
    // Covers the whole 720 x 1280 canvas and is added first, because the tests expect the siblings
    // added after it to show on top.
    box(root, "Backdrop", {360, 640}, {720, 1280}, kBackdrop);
    // Spans x 100 to 300 and y 950 to 1050. It is the only red element near there, so several
    // tests use its centre (200, 1000) to tell whether the scene is showing.
    box(root, "Panel", {200, 1000}, {200, 100}, kRed, true);
    Element& hidden = root.addChild("HiddenGroup");
    // Hides the group and not the green box in it, so the box can only disappear if the renderer
    // passes a parent's state down to its children.
    hidden.setShown(false);
    box(hidden, "UnderHidden", {500, 300}, {100, 100}, kGreen);
    box(root, "Inactive", {500, 500}, {100, 100}, kGreen).active = false;
    Element& half = root.addChild("Half");
    half.position = {360, 640, 0};
    // The parent's scale applies to the child's offset as well as its size: Small lands at 360 +
    // 200 x 0.5 = 460 and is 50 px wide, from x 435 to 485.
    half.scale = {0.5f, 0.5f, 1};
    box(half, "Small", {200, 0}, {100, 100}, kBlue);
    Element& bar = root.addChild("Bar");
    bar.position = {360, 200, 0};
    bar.size = {400, 40};
    bar.slide().value = 0.25f;
    bar.slide().fill = kGreen;
    Element& words = root.addChild("Words");
    words.position = {360, 420, 0};
    words.size = {300, 200};
    // Long enough that it can't fit on one line of a 300 px wide element, which the wrapping test
    // depends on.
    words.txt().value = "one two three four five six seven eight nine ten eleven twelve";
    words.txt().color = {255, 255, 255, 255};
    Element& mirrored = root.addChild("Mirrored");
    mirrored.position = {150, 700, 0};
    mirrored.size = {100, 50};
    // A negative x scale flips the picture about the element's centre and leaves its rectangle in
    // place, x 100 to 200, the same columns as Plain below.
    mirrored.scale = {-1, 1, 1};
    mirrored.img().sprite = "halves";
    Element& plain = root.addChild("Plain");
    plain.position = {150, 800, 0};
    plain.size = {100, 50};
    plain.img().sprite = "halves";
    Element& tinted = root.addChild("Tinted");
    tinted.position = {600, 800, 0};
    tinted.size = {60, 60};
    // The picture is pure white, so multiplying it by the element's colour must give exactly that
    // colour.
    tinted.img().sprite = "white";
    tinted.img().color = {10, 200, 30, 255};
    // The asset folder has no file for plusSlime or minusSlime, so the renderer has to produce
    // these pictures itself. The white element colour leaves their own colours as they are.
    box(root, "Plus", {150, 1150}, {160, 160}, {255, 255, 255, 255}).img().sprite = "plusSlime";
    box(root, "Minus", {550, 1150}, {160, 160}, {255, 255, 255, 255}).img().sprite = "minusSlime";
}

// Each test gets its own asset folder, driver and canvas. The renderer is declared after the
// canvas it draws on, so it is destroyed first.
struct FrontendScreenshot : ::testing::Test {
    fs::path assets = makeTemporaryFolder("numeria-assets");
    Driver driver{Driver::Options{{}, false}};
    OffscreenCanvas canvas;
    std::unique_ptr<SceneRenderer> renderer;

    // If the canvas can't be made, the assertion skips the test body, but TearDown still runs. The
    // picture files are written before the renderer is given their folder, and the scene is
    // registered before it is loaded by name.
    void SetUp() override {
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        writeHalves(assets / "halves.png", kRed, kBlue);
        writeHalves(assets / "white.png", {255, 255, 255, 255}, {255, 255, 255, 255});
        renderer = std::make_unique<SceneRenderer>(canvas.renderer(), assets);
        driver.engine().registerScene("Known", buildKnownScene);
        ASSERT_TRUE(driver.load("Known"));
    }
    void TearDown() override {
        // Lets go of the renderer before its picture folder is deleted. After a failed SetUp the
        // pointer may be empty, and reset() then does nothing. The error_code form of remove_all
        // keeps a failed clean-up from throwing.
        renderer.reset();
        std::error_code ec;
        fs::remove_all(assets, ec);
    }
    // Draws the scene as it stands at the moment of the call. A test that changes an element has
    // to call this again before it reads pixels.
    void draw() { renderer->drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time); }
};

TEST_F(FrontendScreenshot, ElementsLandAtTheirCanvasRectangles) {
    draw();
    // The panel is centred at y 1000 from the bottom: rows 230..330 of the picture.
    EXPECT_TRUE(pixelIs(canvas, 200, 1000, kRed));
    // The probes sit 5 px either side of the edge at y 1050: 1045 is still panel and 1055 is
    // already backdrop, so a shift or a wrong height of more than a few pixels is caught.
    EXPECT_TRUE(pixelIs(canvas, 200, 1045, kRed));
    EXPECT_TRUE(pixelIs(canvas, 120, 1000, kRed));
    EXPECT_TRUE(pixelIs(canvas, 200, 1055, kBackdrop));
    EXPECT_TRUE(pixelIs(canvas, 200, 945, kBackdrop));
    EXPECT_TRUE(pixelIs(canvas, 200, 280, kBackdrop));  // where a y-down mix-up would put it
    // Rounded: the very corner is backdrop.
    EXPECT_TRUE(pixelIs(canvas, 101, 1049, kBackdrop));
    // A child of a half-scale parent: 100 px right of it, half-size.
    EXPECT_TRUE(pixelIs(canvas, 460, 640, kBlue));
    EXPECT_TRUE(pixelIs(canvas, 460 + 20, 640 + 20, kBlue));
    EXPECT_TRUE(pixelIs(canvas, 460 + 30, 640, kBackdrop));
    // Where the child's centre would be if its offset of 200 were not halved: 360 + 200 = 560.
    EXPECT_TRUE(pixelIs(canvas, 560, 640, kBackdrop));
}

TEST_F(FrontendScreenshot, AFolderThatCannotBeWrittenIsNoticedAcrossTheTop) {
    draw();
    EXPECT_TRUE(pixelIs(canvas, 20, 1270, kBackdrop)) << "no notice while saves are written";

    const fs::path folder = makeTemporaryFolder("numeria-readonly");
    // A directory under the probe's name can't be opened as a file, whoever runs the test.
    // Permission bits alone would not stop a root user.
    fs::create_directory(folder / ".write-test");  // the write probe is refused
    Driver::Options options{{}, false};
    options.platform.folder = folder;
    Driver readOnly(options);
    readOnly.engine().registerScene("Known", buildKnownScene);
    ASSERT_TRUE(readOnly.load("Known"));
    // Draws the second driver's scene onto the same canvas, so the pixels read next belong to this
    // frame and no longer to the one at the top of the test.
    renderer->drawFrame(readOnly.engine().scene(), readOnly.platform(), 0);
    EXPECT_TRUE(pixelIs(canvas, 20, 1270, SceneRenderer::kNoticeBand));
    EXPECT_TRUE(pixelIs(canvas, 200, 1000, kRed)) << "the scene still shows below the band";
    fs::remove_all(folder);
}

TEST_F(FrontendScreenshot, HiddenAndInactiveElementsAreNotDrawn) {
    draw();
    EXPECT_TRUE(pixelIs(canvas, 500, 300, kBackdrop));
    EXPECT_TRUE(pixelIs(canvas, 500, 500, kBackdrop));
    // Switching the same elements on and finding green at the same points proves that the backdrop
    // seen before came from their flags, and not from looking in the wrong place.
    driver.find("HiddenGroup")->setShown(true);
    driver.find("Inactive")->active = true;
    draw();
    EXPECT_TRUE(pixelIs(canvas, 500, 300, kGreen));
    EXPECT_TRUE(pixelIs(canvas, 500, 500, kGreen));
}

TEST_F(FrontendScreenshot, SliderFillsByItsNormalizedValue) {
    draw();
    // Track from x 160 to 560; a quarter filled reaches about x 260.
    EXPECT_TRUE(pixelIs(canvas, 200, 200, kGreen));
    EXPECT_TRUE(pixelIs(canvas, 250, 200, kGreen));
    // Only says that the unfilled part is not the fill colour, which leaves the track's own colour
    // free to change. The quarter fill ends at 160 + 400 x 0.25 = 260, 40 px before this point.
    EXPECT_FALSE(near(canvas.canvasPixel(300, 200), kGreen));
    EXPECT_FALSE(near(canvas.canvasPixel(500, 200), kGreen));
    driver.find("Bar")->slide().value = 1.0f;
    draw();
    EXPECT_TRUE(pixelIs(canvas, 500, 200, kGreen));
}

TEST_F(FrontendScreenshot, AssetPicturesMirrorAndTint) {
    draw();
    // Both probes stand 30 px from the seam at x 150, well away from any smoothing where the two
    // colours meet.
    EXPECT_TRUE(pixelIs(canvas, 120, 800, kRed));   // unmirrored: red on the left
    EXPECT_TRUE(pixelIs(canvas, 180, 800, kBlue));
    EXPECT_TRUE(pixelIs(canvas, 120, 700, kBlue));  // x scale -1: blue on the left
    EXPECT_TRUE(pixelIs(canvas, 180, 700, kRed));
    EXPECT_TRUE(pixelIs(canvas, 600, 800, Color{10, 200, 30, 255}));
}

TEST_F(FrontendScreenshot, TextWrapsInsideTheElementWidth) {
    draw();
    int lit = 0, outside = 0, top = 1280, bottom = 0;
    // The scan reaches 60 px past the element's sides (x 210 to 510) and 20 px past its top and
    // bottom, so text that spills over is seen and counted.
    for (int y = 300; y < 540; ++y)
        for (int x = 150; x < 570; ++x) {
            const Color c = canvas.canvasPixel(static_cast<float>(x), static_cast<float>(y));
            // Keeps only nearly white pixels, which here can only be text: the backdrop is far
            // darker, and the dim edges of letters are dropped.
            if (c.r < 200 || c.g < 200 || c.b < 200) continue;
            if (x < 210 || x > 510) ++outside;
            ++lit;
            top = std::min(top, y);
            // With y up, the smallest y is the lowest row on screen. Only the distance between the
            // two matters, and a single line of text would keep it small.
            bottom = std::max(bottom, y);
        }
    // Without a font there are no letters to measure, so the test ends here as skipped and the
    // checks below don't run.
    if (!renderer->hasFonts()) GTEST_SKIP() << "no DejaVu font installed";
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0) << "text ran outside its 300 px width";
    EXPECT_GT(bottom - top, 70) << "a long text should wrap onto several lines";
}

TEST_F(FrontendScreenshot, SpeciesArtTakesItsOperatorsColour) {
    draw();
    int greenish = 0, blueish = 0;
    // Takes 70 x 70 = 4900 samples at the same offsets in both pictures, so the 500 asked for
    // below is about a tenth of each.
    for (int y = 1080; y < 1220; y += 2)
        for (int dx = -70; dx < 70; dx += 2) {
            const Color p = canvas.canvasPixel(static_cast<float>(150 + dx), static_cast<float>(y));
            const Color m = canvas.canvasPixel(static_cast<float>(550 + dx), static_cast<float>(y));
            greenish += p.g > p.r + 40 && p.g > p.b + 40;
            // The margins keep the backdrop out of the count: for (20, 40, 60), blue would have to
            // exceed 20 + 40 = 60, and it is exactly 60.
            blueish += m.b > m.r + 40 && m.b > m.g + 20;
        }
    EXPECT_GT(greenish, 500);
    EXPECT_GT(blueish, 500);
}

TEST_F(FrontendScreenshot, CameraOffDrawsBlackAndASmallCameraDrawsIntoItsRectangle) {
    driver.platform().camera().enabled = false;
    draw();
    for (const Vec2 p : {Vec2{200, 1000}, Vec2{360, 640}, Vec2{10, 10}}) EXPECT_TRUE(pixelIs(canvas, p.x, p.y, {0, 0, 0, 255}));
    driver.platform().camera().enabled = true;
    driver.platform().camera().rect = {0, 0, 360, 640};  // the bottom-left quarter
    draw();
    EXPECT_TRUE(pixelIs(canvas, 500, 1000, {0, 0, 0, 255}));
    // The whole 720 x 1280 canvas is squeezed into 360 x 640, so (200, 1000) moves to (100, 500).
    EXPECT_TRUE(pixelIs(canvas, 100, 500, kRed));  // the panel at (200, 1000), halved
}

TEST_F(FrontendScreenshot, AShowingVideoCoversTheScreen) {
    draw();
    const Color before = canvas.canvasPixel(200, 1000);
    // The ad has to be loaded before it can be shown. The assertion after show() makes sure that
    // the next frame really has a video to draw.
    driver.test().ads().makeLoaded();
    driver.platform().ads().show("reward");
    ASSERT_TRUE(driver.platform().ads().isShowing());
    draw();
    const Color covered = canvas.canvasPixel(200, 1000);
    EXPECT_FALSE(near(before, covered));
    // The bare panel adds up to 260 and even the bare backdrop to 120, so a sum under 80 means
    // that something dark lies over both.
    EXPECT_LT(covered.r + covered.g + covered.b, 80);
    driver.runFor(4);  // the stand-in video ends
    draw();
    EXPECT_TRUE(pixelIs(canvas, 200, 1000, kRed));
}

TEST_F(FrontendScreenshot, SavesAPngThatReadsBack) {
    draw();
    const fs::path file = assets / "known.png";
    // An empty string means success; otherwise the returned text appears in the failure. The file
    // goes into the asset folder, which TearDown deletes.
    ASSERT_EQ(canvas.savePng(file), "");
    SurfacePtr back(IMG_Load(file.c_str()));
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_EQ(back->w, 720);
    EXPECT_EQ(back->h, 1280);
}

// The game's own scenes, whatever they are today: a real picture, and an element
// added on top at a known place shows exactly there.
class GameSceneShot : public ::testing::TestWithParam<const char*> {};

TEST_P(GameSceneShot, IsAPictureWithElementsWhereTheySay) {
    Driver driver;
    ASSERT_TRUE(driver.load(GetParam()));
    // Lets the scene run for a while before the picture is taken, so it is judged in motion and
    // not on its very first frame.
    driver.runFor(1.5);
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    SceneRenderer renderer(canvas.renderer());
    renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);
    EXPECT_GE(distinctColours(canvas), 3) << GetParam() << " drew a blank picture";

    const Color probe{12, 201, 180, 255};
    // Added last so that it lies on top of whatever the scene has there. It spans x 580 to 660 and
    // y 150 to 210, which puts 205 inside and 215 outside.
    box(driver.engine().scene()->root(), "Probe", {620, 180}, {80, 60}, probe, true);
    renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);
    EXPECT_TRUE(pixelIs(canvas, 620, 180, probe));
    EXPECT_TRUE(pixelIs(canvas, 620, 205, probe));
    EXPECT_FALSE(near(canvas.canvasPixel(620, 215), probe));
    // The mirrored height, 1280 - 180 = 1100, where the probe would appear if y were taken as
    // pointing down.
    EXPECT_FALSE(near(canvas.canvasPixel(620, 1100), probe));
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameSceneShot, ::testing::Values("LogoStoryScene", "HomeScene", "CityScene", "BattleScene"));

// The program itself: --screenshot writes a PNG, and a window with no display says so.
struct FrontendProgram : ::testing::Test {
    fs::path folder = makeTemporaryFolder("numeria-program");
    ~FrontendProgram() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The variables in env reach only the program being run, and the shell splits args at spaces.
    // A program that hangs is stopped after 60 seconds and gives timeout's own code, 124. The
    // result is -1 if the shell itself did not exit normally.
    int run(const std::string& env, const std::string& args) {
        const std::string command = "env " + env + " timeout 60 " + std::string(NUMERIA_PROGRAM) + " " + args + " >" +
                                    (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Each run overwrites the file, so this is the error output of the latest run only.
    std::string err() {
        std::ifstream in(folder / "err.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(FrontendProgram, ScreenshotWritesAPicture) {
    const fs::path shot = folder / "shot.png";
    ASSERT_EQ(run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                  "--screenshot " + shot.string() + " --after 2 --seed 7 --data-dir " + (folder / "data").string()),
              0)
        << err();
    SurfacePtr back(IMG_Load(shot.c_str()));
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_EQ(back->w, 720);
    EXPECT_EQ(back->h, 1280);
}

TEST_F(FrontendProgram, AScreenshotWithoutADataFolderLeavesThePlayersAlone) {
    const fs::path shot = folder / "shot.png";
    // TMPDIR has to exist before the program starts. The home and xdg folders are deliberately not
    // created, so finding the game's data in them afterwards shows that the program wrote there.
    fs::create_directories(folder / "tmp");
    const std::string env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME=" + (folder / "home").string() +
                            " XDG_DATA_HOME=" + (folder / "xdg").string() + " TMPDIR=" + (folder / "tmp").string();
    ASSERT_EQ(run(env, "--screenshot " + shot.string() + " --after 1 --seed 7"), 0) << err();
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(folder / "xdg" / "numeria")) << "the player's data folder was used";
    EXPECT_FALSE(fs::exists(folder / "home" / ".local")) << "the player's data folder was used";
    EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "the temporary folder stays behind";
}

TEST_F(FrontendProgram, ScreenshotRefusesAnUnknownScene) {
    // Expects exactly 2, which tells a refused scene name apart from success (0) and from a run
    // cut off by the time limit (124).
    EXPECT_EQ(run("SDL_VIDEODRIVER=dummy", "--screenshot " + (folder / "x.png").string() + " --scene NoSuchScene --data-dir " +
                                               (folder / "data").string()),
              2);
    EXPECT_NE(err().find("NoSuchScene"), std::string::npos) << err();
    EXPECT_FALSE(fs::exists(folder / "x.png"));
}

TEST_F(FrontendProgram, WithNoDisplayTheWindowSaysHowToRunHeadless) {
    // Three ways to have no usable display: nothing set at all, x11 asked for with no server
    // named, and the dummy driver, which SDL can start but which shows nobody a window.
    for (const char* env : {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                            "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "SDL_VIDEODRIVER=dummy"}) {
        // A run stopped by the time limit is non-zero too, so the message checked below is what
        // proves that the program gave up by itself.
        EXPECT_NE(run(env, "--data-dir " + (folder / "data").string()), 0) << env;
        const std::string said = err();
        EXPECT_NE(said.find("numeria: no display found"), std::string::npos) << env << ": " << said;
        EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace numeria
