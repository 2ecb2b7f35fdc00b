/*
 * Opens fonts through SDL2_ttf on demand and keeps each face by pixel size and style. All state
 * sits in the one Faces object behind F(). Get starts the library on first use and fills the
 * cache; SetDirectory empties it, which closes every face handed out before, so callers must not
 * hold on to those pointers.
 */
#include "platform/render/Font.hpp"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <utility>

#include "platform/engine/Log.hpp"

namespace platform {
namespace {

struct Faces {
    std::string directory = "/usr/share/fonts/truetype/dejavu";
    std::map<std::pair<int, int>, TTF_Font*> open;
    std::set<std::string> failed;
    bool started = false;

    void CloseAll() {
        for (auto& [key, face] : open) {
            if (face != nullptr) {
                TTF_CloseFont(face);
            }
        }
        open.clear();
        failed.clear();
    }

    ~Faces() {
        // Faces have to be closed while the library is still running, so this comes before
        // TTF_Quit.
        CloseAll();
        if (started) {
            TTF_Quit();
        }
    }
};

Faces& F() {
    static Faces faces;
    return faces;
}

}  // namespace

std::string Font::PathOf(FontStyle style) {
    const char* file = "DejaVuSans.ttf";
    switch (style) {
        case FontStyle::Bold:
            file = "DejaVuSans-Bold.ttf";
            break;
        case FontStyle::Italic:
            file = "DejaVuSans-Oblique.ttf";
            break;
        case FontStyle::BoldItalic:
            file = "DejaVuSans-BoldOblique.ttf";
            break;
        case FontStyle::Normal:
            break;
    }
    return F().directory + "/" + file;
}

TTF_Font* Font::Get(int pixelSize, FontStyle style) {
    Faces& faces = F();
    if (!faces.started) {
        if (TTF_Init() != 0) {
            // started stays false here, so the next call tries again.
            Log::Error("Font: SDL2_ttf does not start: {}", TTF_GetError());
            return nullptr;
        }
        faces.started = true;
    }
    const int size = pixelSize < 1 ? 1 : pixelSize;
    const auto key = std::make_pair(size, static_cast<int>(style));
    if (auto it = faces.open.find(key); it != faces.open.end()) {
        return it->second;
    }
    const std::string path = PathOf(style);
    TTF_Font* face = TTF_OpenFont(path.c_str(), size);
    // insert succeeds once per path, so a missing file is logged once and not for every size.
    if (face == nullptr && faces.failed.insert(path).second) {
        Log::Error("Font: cannot open \"{}\": {}", path, TTF_GetError());
    }
    // A null face is stored too, so a failed size and style is not tried again until SetDirectory
    // clears the cache.
    faces.open.emplace(key, face);
    return face;
}

void Font::SetDirectory(std::string directory) {
    Faces& faces = F();
    faces.CloseAll();
    faces.directory = std::move(directory);
}

}  // namespace platform
