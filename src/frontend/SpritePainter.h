// SpritePainter: paints generated sprite art on a thread of its own.
//
// A backdrop's landscape takes tens of milliseconds to paint, more than a whole frame,
// so the window asks for new pictures here and draws them once they are done. The
// painter has its own fonts (SDL_ttf fonts are not shared between threads); opening a
// font, the one step FreeType wants done one at a time, takes the lock the game's other
// fonts take. Only surfaces come back: textures are made on the drawing thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "frontend/ArtFactory.h"
#include "frontend/FontBook.h"
#include "frontend/SdlHandles.h"
#include "frontend/SpriteArt.h"

namespace numeria {

// One generated picture: which sprite, at which size, on a button or not.
struct SpriteOrder {
    std::string name;
    int width = 0, height = 0;
    bool onButton = false;
    bool operator==(const SpriteOrder&) const = default;
};

class SpritePainter {
public:
    struct Painted {
        SpriteOrder order;
        SpriteArt art;
        SurfacePtr surface;
    };

    explicit SpritePainter(std::mutex* fontOpening);
    ~SpritePainter();  // drops what is still waiting, finishes the picture in hand
    SpritePainter(const SpritePainter&) = delete;
    SpritePainter& operator=(const SpritePainter&) = delete;

    // Queues a picture unless it is already queued or being painted.
    void ask(const SpriteOrder& order, const SpriteArt& art);
    // The pictures finished since the last call, in the order they were asked for.
    std::vector<Painted> takePainted();
    // Pictures asked for and not yet taken.
    bool busy() const;

private:
    void run();

    FontBook fonts_;
    ArtFactory art_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Painted> waiting_;  // asked for, surface still empty
    std::vector<SpriteOrder> inHand_;  // the one being painted (none or one)
    std::vector<Painted> painted_;
    bool stopping_ = false;
    std::thread thread_;  // started once everything above is ready
};

}  // namespace numeria
