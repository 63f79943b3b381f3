// DrawnRun: the full run's driver with a renderer that draws its frames as the window
// does on a machine without a graphics card (SDL's software renderer, the pictures'
// work spread over the frames), the saves trailing behind on the writer thread.
#pragma once

#include "app/Driver.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"
#include "full_run_player.h"

namespace numeria {

struct DrawnRun {
    Driver driver{Driver::Options{FullRunPlayer::platformOptions(), true, false}};
    OffscreenCanvas canvas;
    SceneRenderer renderer{canvas.renderer()};

    DrawnRun() {
        renderer.useSoftwareTarget(canvas.surface());
        renderer.spreadWork(true);
    }
    void draw() { renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time); }
};

}  // namespace numeria
