/*
 * Hands out the text font by size and weight, opening each pair once and keeping it for later
 * calls. The paths are settled in the constructor, and without the regular file font() returns
 * null for every request.
 */
#include "frontend/FontBook.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Log.h"

namespace numeria {
namespace {

// Debian's fonts-dejavu-core, and the places other distributions keep the same files.
constexpr std::array<const char*, 3> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",
};

std::filesystem::path findFont(const char* file) {
    for (const char* folder : kFontFolders) {
        std::error_code ec;
        const std::filesystem::path p = std::filesystem::path(folder) / file;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

}  // namespace

FontBook::FontBook(std::mutex* opening)
    : regular_(findFont("DejaVuSans.ttf")), bold_(findFont("DejaVuSans-Bold.ttf")), opening_(opening) {
    // Without the bold file, bold requests open the regular one.
    if (bold_.empty()) bold_ = regular_;
    if (regular_.empty()) {
        Log::player("FRONTEND: no DejaVuSans.ttf in /usr/share/fonts (install fonts-dejavu-core); texts are not drawn");
        reported_ = true;
    }
}

TTF_Font* FontBook::font(int size, bool bold) {
    if (regular_.empty() || TTF_WasInit() == 0) return nullptr;
    // Clamped before the key is made, so all sizes beyond a limit share one entry.
    size = std::clamp(size, 6, 400);
    const auto key = std::make_pair(size, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    FontPtr opened;
    {
        std::unique_lock<std::mutex> lock;
        if (opening_) lock = std::unique_lock(*opening_);
        opened.reset(TTF_OpenFont((bold ? bold_ : regular_).c_str(), size));
    }
    // reported_ allows one message per book, however many sizes fail.
    if (!opened && !reported_) {
        Log::line(std::string("FRONTEND: cannot open ") + (bold ? bold_ : regular_).string() + " (" + TTF_GetError() +
                  "); texts in that font are not drawn");
        reported_ = true;
    }
    // Read before the move empties `opened`. The book keeps ownership, so callers must not close
    // the font.
    TTF_Font* raw = opened.get();
    open_.emplace(key, std::move(opened));  // a failure is kept too, so it is tried once
    return raw;
}

}  // namespace numeria
