// The windowed game: one resizable portrait window, the real platform, the frame loop.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include <SDL_opengl.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "frontend/CanvasSpace.h"
#include "app/WindowModes.h"
#include "frontend/InputBridge.h"
#include "frontend/SceneRenderer.h"
#include "frontend/SdlAudio.h"
#include "frontend/SdlHandles.h"
#include "app/GameScenes.h"

namespace numeria {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;  // the frame limiter's pace

int noDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "numeria: no display found (SDL: %s); run `numeria --headless` or `numeria --screenshot shot.png`\n",
                 why.c_str());
    return 2;
}

// SDL itself, for as long as the window lives.
struct SdlVideo {
    bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() { SDL_Quit(); }
};

// Whether SDL would pick an OpenGL renderer (its first choice on desktops): the window is
// then made for OpenGL from the start, since SDL otherwise destroys and makes it again
// when the renderer comes.
bool rendererWantsOpenGl() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen) return std::string_view(chosen).starts_with("opengl");
    SDL_RendererInfo first{};
    return SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &first) == 0 && first.name &&
           std::string_view(first.name).starts_with("opengl");
}

// A portrait window that fits the screen it opens on.
WindowPtr openWindow() {
    int height = kCanvasHeight;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h - 60);
    height = std::max(height, 640);
    const int width = height * kCanvasWidth / kCanvasHeight;
    const Uint32 gl = rendererWantsOpenGl() ? SDL_WINDOW_OPENGL : 0;
    return WindowPtr(SDL_CreateWindow("Numeria", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | gl));
}

// A "hardware" renderer that is a rasteriser on the CPU: a software renderer by its own
// account, or OpenGL served by Mesa's llvmpipe, softpipe or swrast (a machine without a
// graphics card, a virtual display). There a battle cost two cores through OpenGL and a
// fifth of one through SDL's own software renderer.
bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string_view name = info.name ? info.name : "";
    if (name == "software") return false;  // already SDL's own
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    if (!name.starts_with("opengl")) return false;
    // The renderer's context is current: ask OpenGL who draws.
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* who = getString ? getString(GL_RENDERER) : nullptr;
    if (!who) return false;
    std::string lower(reinterpret_cast<const char*>(who));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

// `cpuDriver` tells whether a CPU-drawn OpenGL was set aside.
RendererPtr openRenderer(SDL_Window* window, bool& cpuDriver) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    RendererPtr r(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    cpuDriver = r && drawsOnTheCpu(r.get());
    if (cpuDriver) {
        r.reset();
        // The software renderer's picture then goes to the window as it is (X11's shared
        // memory), not through the same CPU-drawn OpenGL as a texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    return r;
}

std::string rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// Without X11 or Wayland SDL would fall back to a driver that shows nothing (after the
// Wayland library has printed its own complaint), so say so before trying. Naming a
// driver in SDL_VIDEODRIVER (kmsdrm on a console) still goes straight to SDL.
std::string missingDisplay() {
    const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const bool x11 = std::getenv("DISPLAY") != nullptr, wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    return chosen || x11 || wayland ? std::string() : "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

}  // namespace

int runWindowed(const LaunchOptions& options) {
    if (const std::string why = missingDisplay(); !why.empty()) return noDisplay(why);
    SdlVideo sdl;
    if (!sdl.ok) return noDisplay(SDL_GetError());
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen") return noDisplay("the video driver is \"" + driver + "\"");
    WindowPtr window = openWindow();
    if (!window) return noDisplay(SDL_GetError());
    bool cpuDriver = false;
    RendererPtr sdlRenderer = openRenderer(window.get(), cpuDriver);
    if (!sdlRenderer) return noDisplay(SDL_GetError());
    SDL_RenderSetLogicalSize(sdlRenderer.get(), kCanvasWidth, kCanvasHeight);

    // The real platform: the player's data folder, the system clock, real sound.
    auto files = std::make_unique<DataFolder>(options.dataDir);
    // The terminal shows the player's lines only; the whole trail goes to the log file,
    // and nothing reads the lines back.
    auto log = std::make_unique<StandardLog>(LogEcho::PlayerOnly, 0);
    if (!files->inMemoryOnly()) log->setFile((files->path() / "numeria.log").string());
    const std::string folderLine =
        files->inMemoryOnly() ? std::string() : "numeria: data folder " + files->path().string() + " (log in numeria.log)";
    auto audio = std::make_unique<SdlAudio>();
    SdlAudio& sound = *audio;
    Platform::Parts parts;
    parts.log = std::move(log);
    parts.files = std::move(files);
    parts.clock = std::make_unique<SystemClock>();
    parts.random = std::make_unique<SeededRandom>(options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
    parts.audio = std::move(audio);
    auto videos = std::make_unique<StandInAdNetwork>();
    StandInAdNetwork& video = *videos;
    parts.ads = std::move(videos);
    Platform platform(std::move(parts));
    Platform::Binding bound(platform);
    if (!folderLine.empty()) Log::player(folderLine);
    Log::line("FRONTEND: drawing with SDL's " + rendererName(sdlRenderer.get()) + " renderer" +
              (cpuDriver ? " (the OpenGL driver draws on the CPU)" : ""));
    sound.start();

    Engine engine(platform);
    registerGameScenes(engine);
    if (!engine.hasScene(options.firstScene)) {
        std::fprintf(stderr, "numeria: no scene is named %s\n", options.firstScene.c_str());
        return 2;
    }
    engine.loadScene(options.firstScene);
    InputBridge input(engine, &video);
    SceneRenderer renderer(sdlRenderer.get());
    renderer.spreadWork(true);

    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // A frame is drawn only when it would differ from the one on screen (or the window
    // asks for its picture again), so a screen standing still costs the engine's step
    // and a sleep, not a software-drawn frame sixty times a second.
    std::uint64_t shownKey = 0;
    bool redraw = true;
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            else if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
                renderer.dropTextures();
                redraw = true;
            } else if (event.type == SDL_WINDOWEVENT) {
                redraw = true;
            } else {
                input.handle(event);
            }
        }
        if (!running) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / ticks;  // the engine caps it at 1/20 s
        last = now;
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(sdlRenderer.get(), &w, &h) == 0 && h > 0) platform.screen().displayHeight = h;

        engine.step(static_cast<float>(dt));
        // A frame that left pictures to make is followed by another that makes them.
        if (const std::uint64_t key = renderer.frameKey(engine.scene(), platform);
            redraw || key != shownKey || renderer.pending()) {
            renderer.drawFrame(engine.scene(), platform, engine.time().time);
            SDL_RenderPresent(sdlRenderer.get());
            shownKey = key;
            redraw = false;
        }

        // Vsync paces the loop where the driver honours it; where it is absent or only
        // claimed (software GL under a virtual display) the limiter keeps to 60 fps.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
        if (spent < kFrameSeconds - 0.001) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
    Log::line("FRONTEND: window closed");
    return 0;
}

}  // namespace numeria
