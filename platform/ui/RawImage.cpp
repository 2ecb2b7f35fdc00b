/*
 * Emits a single quad across the object's rect, mapping uvRect's corners onto it, and adds nothing
 * when there is no RectTransform.
 */
#include "platform/ui/RawImage.hpp"

#include "platform/ui/RectTransform.hpp"

namespace platform {

void RawImage::PopulateMesh(UIMesh& mesh) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Rect r = rect->rect();
    mesh.AddQuad(r.min(), r.max(), uvRect.position(), uvRect.position() + uvRect.size(), drawColor());
}

}  // namespace platform
