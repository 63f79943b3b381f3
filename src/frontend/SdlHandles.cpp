#include "frontend/SdlHandles.h"

#include <SDL_image.h>

#include <string>

#include "engine/Log.h"

namespace numeria {

SdlLibraries::SdlLibraries() {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::line(std::string("FRONTEND: SDL_ttf did not start (") + TTF_GetError() + "); texts are not drawn");
    // PNG support loads on first use anyway; asking now only makes a failure visible early.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::line(std::string("FRONTEND: SDL_image has no PNG support (") + IMG_GetError() + "); generated art only");
}

SdlLibraries::~SdlLibraries() {
    if (ttf_) TTF_Quit();
}

}  // namespace numeria
