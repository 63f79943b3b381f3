#include "frontend/Frontend.h"

#include <cstdio>

namespace numeria {

int runWindowed(const LaunchOptions&) {
    std::fprintf(stderr, "numeria: the window is not built yet; run `numeria --headless`\n");
    return 1;
}

int renderScreenshot(const LaunchOptions&) {
    std::fprintf(stderr, "numeria: screenshots are not built yet\n");
    return 1;
}

}  // namespace numeria
