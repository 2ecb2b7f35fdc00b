#pragma once

#include <memory>
#include <vector>

#include "game/climbing/CogType.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/engine/WaitInstruction.hpp"

namespace platform {
class Animator;
class Material;
class ParticleSystem;
class TextLabel;
}  // namespace platform

class CogGen;
class PerlinShake;
class RopeController;
class RopeGen;
class ScoreController;
class SwipeController;
class startLine;

/// One pooled gear on a side wall: an ordinary gear of one colour kind or a bomb. The gear field places
/// it, the tap rules activate and link it, and it goes back to its pool (deactivated, under the pool root)
/// when it sinks out of sight untapped, when its exit animation ends, after a crawl-back, or 2 s after a
/// bomb's explosion. Lives on child 0 of child 0 of child 0 of its base object.
class CogController : public platform::Component {
  public:
    // Scene data of the template, then the state the field and the tap rules keep, in that order.
    /// Colour states of an ordinary gear; absent on bombs.
    platform::Ref<platform::Animator> animColor;
    platform::Ref<platform::Animator> animRotate;
    platform::Ref<platform::Animator> animMove;
    platform::Ref<platform::Animator> comboTxtAnim;
    /// 1 plays at each placement, 2 at a crawl-back, 3 at activation and link.
    platform::Ref<platform::ParticleSystem> particleSystem1;
    platform::Ref<platform::ParticleSystem> particleSystem2;
    platform::Ref<platform::ParticleSystem> particleSystem3;
    platform::Ref<platform::ParticleSystem> comboParticle;
    /// The smoke puff made when the field has no idle one.
    platform::Template smokeFx;
    /// Activated or linked: it cannot be again, and it no longer sinks out of sight into its pool.
    bool connectedCog = false;
    bool fadingOut = false;
    bool leftSideCog = false;
    /// Which end of the inner wheel a gear rope already holds; kept by the rope system.
    bool ropeBottom = false;
    bool ropeTop = false;
    /// The combo this gear scored or showed.
    float combo = 0.0f;
    /// 0 rope and combo particle colour, 1 combo label colour.
    std::vector<platform::Color> lineColors;
    bool startCog = false;
    CogType cogType = CogType::RED;
    /// Meters won or lost.
    platform::Ref<platform::TextLabel> comboTxt;
    platform::Ref<ScoreController> scoreController;
    platform::Ref<CogGen> cogGenCtrl;
    platform::Ref<RopeGen> ropeGenCtrl;
    platform::Ref<SwipeController> swipeController;
    platform::Ref<startLine> startLineCtrl;
    bool tutorialGear = false;
    bool tutorialMultiGear = false;
    /// The gear that followed this one in its chain.
    platform::Ref<CogController> nextCog;
    platform::Ref<CogController> gearToConnect;
    /// The gear rope this gear drew at its link.
    platform::Ref<RopeController> rope;
    platform::Color normalColor = platform::Color::white();
    platform::Color normalColorBright = platform::Color::white();
    platform::Color specialColorNormal = platform::Color::white();
    platform::Color specialColorBright = platform::Color::white();
    platform::Color oldSpecialNormal;
    platform::Color newSpecialNormal;
    platform::Color oldSpecialBright;
    platform::Color newSpecialBright;
    /// Power tint: 0 own colours, 1 power colours.
    float timer = 0.0f;
    /// Progress of a power colour change, 0 to 1.
    float specialTimer = 0.0f;
    bool changeSpecial = false;
    bool fastExiting = false;
    bool init = false;
    /// The base the pools and walls hold; the inner wheel (tap centre, rope ends); a part mirrored by wall.
    platform::Ref<platform::Transform> gearBase;
    platform::Ref<platform::Transform> gearInner;
    platform::Ref<platform::Transform> gearMiddle;
    /// Placed on a wall (false while in the pool).
    bool isActive = false;
    platform::Vector3 partTempVec;
    /// Its own material instance (ordinary gears).
    std::shared_ptr<platform::Material> gearMaterial;
    platform::WaitInstruction wait2Sec = platform::WaitForSeconds(2.0f);
    int shaderColor = 0;
    int shaderColorEffects = 0;
    int shaderColorOpacity = 0;
    int shaderEffectsOpacity = 0;
    /// The smoke puff this gear placed last.
    platform::Ref<platform::Transform> gearSmoke;
    /// Bombs: the run controller's camera shake.
    platform::Ref<PerlinShake> shakeScript;

    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// One-time preparation, when the gear enters a pool.
    void Init();
    /// Set-up for a placement, mirrored by wall.
    void Setup();
    /// State back to fresh.
    void ResetGear();
    /// Starts a power colour change toward these colours.
    void SetNewSpecialColor(platform::Color normalSpecial, platform::Color brightSpecial);

    // Visual steps of the tap rules.
    /// A gear rope from cog1 (the newly linked gear) to cog2 (this one).
    void spawnRope(CogController* cog1, CogController* cog2);
    void rotateOut();
    void rotateCombo();
    void spawnSmoke();

    // Exits.
    void initFadeOut();
    /// Sends the next gear of the chain out, then goes back to the pool.
    void FadeOut();
    void FastExit();
    /// Crawls back into the wall at a death and goes back to the pool 1 s later.
    void initCrawlOut();
    /// Back to the pool: under its pool root, inactive, with no delayed call, routine or link left.
    void destroy();

    // The bomb's explosion stages.
    void GearBombMidExplosion();
    /// Returns the bomb to its pool after 2 s of game time.
    void GearBombAfterExplosion();
    platform::Routine ReturnAfterExplosion();

    // The tap rules on this gear.
    /// Starts a chain here (first) or moves the chain here on the same wall.
    void ActivateGear(bool first);
    /// Links from this gear (the one in progress) to the tapped gear on the other wall.
    void ConnectGears(CogController* tapped);
    void ActivateGearBomb();
    /// Ends this gear's turn as the gear in progress.
    void DeactivateGear();
    bool VerifyIfGearTypeIsValid(CogType type) const;
    /// The head start's link of the two starter gears.
    void headStartConnectGears(CogController* other);

  private:
    void Recolor();
    void ShowComboLabel(const char* sign, float meters);
    void ColorLabelAndParticles(const CogController& from, CogController& target) const;
    bool RightWall() const;
    // Set when a bomb explodes, until its next placement: a bomb costs meters once.
    bool exploded_ = false;
};
