/*
 * Redraws the rope every frame from the current local positions.
 */
#include "game/climbing/ropeSign.hpp"

#include "platform/render/LineRenderer.hpp"

void ropeSign::Start() {
    Line = GetComponent<platform::LineRenderer>();
}

void ropeSign::Update() {
    if (!Line) {
        return;
    }
    const int n = transform()->childCount();
    for (int i = 0; i < n; ++i) {
        Line->SetPosition(i, transform()->GetChild(i)->localPosition);
    }
    if (Sign) {
        // With three children, vertices 0 to 2 and 4 are written and 3 is untouched.
        Line->SetPosition(n + 1, Sign->localPosition);
    }
}
