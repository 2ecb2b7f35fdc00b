/*
 * Holds a character's skeleton at one moment of a named animation. Pose does all the work and
 * finds what it needs on demand, so Update and the photo booth can both call it at any time.
 */
#include "game/menus/raccoonPhotoModel.hpp"

#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/anim/SkeletonData.hpp"

void raccoonPhotoModel::Start() {
    if (!skeletonRenderer) {
        skeletonRenderer = gameObject()->GetComponent<platform::SkeletonAnimation>();
    }
}

void raccoonPhotoModel::Update() {
    Pose();
}

void raccoonPhotoModel::Pose() {
    // The booth may pose a model whose Start has not run yet, so the lookup is repeated here.
    if (!skeletonRenderer) {
        skeletonRenderer = gameObject()->GetComponent<platform::SkeletonAnimation>();
    }
    platform::SkeletonAnimation* renderer = skeletonRenderer.Get();
    platform::Skeleton* skeleton = renderer != nullptr ? renderer->skeleton() : nullptr;
    if (skeleton == nullptr) {
        return;
    }
    if (fillAnimation == nullptr && renderer->skeletonData()) {
        fillAnimation = renderer->skeletonData()->FindAnimation(fillAnimationName);
    }
    if (fillAnimation == nullptr) {
        return;
    }
    fillAnimation->Apply(*skeleton, 0.0, fill, false, nullptr);
    // Bone world transforms are worked out again after the clip is applied, so that drawing uses
    // the new pose.
    skeleton->UpdateWorldTransform();
}
