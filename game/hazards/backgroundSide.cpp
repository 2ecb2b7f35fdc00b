/*
 * Places four wall tiles from stored offsets minus the displayed height instead of moving them
 * step by step. Awake must fill the offsets before Update reads them.
 */
#include "game/hazards/backgroundSide.hpp"

#include <stdexcept>

#include "game/core/Game.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"

void backgroundSide::Awake() {
    platform::Transform* own = transform();
    if (own->childCount() < 4) {
        throw std::logic_error("backgroundSide \"" + gameObject()->name() + "\" needs four tiles");
    }
    parallaxMulti = parallaxMultiplier * Game::baseParallaxMulti;
    tilesYOffset.clear();
    for (int i = 0; i < 4; ++i) {
        tiles[static_cast<std::size_t>(i)] = own->GetChild(i);
        tilesYOffset.push_back(own->GetChild(i)->localPosition.y);
    }
}

void backgroundSide::Update() {
    const float shown = Game::animPoints.GetValue();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const float y = tilesYOffset[i] - shown * parallaxMulti;
        if (y < _tileFinalY) {
            // The offset grows by the whole stack, 4 * 7.1 = 28.4 by default. A tile at -14.6
            // still shows there in this frame and near 13.8 in the next.
            tilesYOffset[i] += _tileHeight * 4.0f;
        }
        platform::Transform& tile = *tiles[i];
        pos = {tile.localPosition.x, y, tile.localPosition.z};
        tile.localPosition = pos;
    }
}
