#pragma once

#include "platform/text/EnumNames.hpp"

#include <cstdint>
#include <string_view>
#include <utility>

/// The climb's stages in the order a run passes through them.
enum class GameStage : std::int32_t {
    UNDERGROUND = 0,
    UNDERWATER = 1,
    FOREST = 2,
    SKY = 3,
    SPACE = 4,
};

// Analytics sends the stage by name.
template <>
struct platform::EnumNames<GameStage> {
    static constexpr std::pair<GameStage, std::string_view> table[] = {
        {GameStage::UNDERGROUND, "UNDERGROUND"},
        {GameStage::UNDERWATER, "UNDERWATER"},
        {GameStage::FOREST, "FOREST"},
        {GameStage::SKY, "SKY"},
        {GameStage::SPACE, "SPACE"},
    };
};
