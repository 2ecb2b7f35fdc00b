/*
 * Keeps one table that ties each id string to its name, and fills the strings from the
 * deployment's configuration. The table holds pointers to the static strings themselves, so Load
 * writes through it and code that reads a string directly sees the loaded id. The same table is
 * walked when the local games service is given its achievements, so Load has to run before that
 * service starts.
 */
#include "game/services/GPSConstants.hpp"

#include "platform/config/DeploymentConfig.hpp"

// The returned list is const, but the strings behind its pointers stay writable, and Load depends
// on that. achievement_forever_diamond has no row because it is a reference to a string already
// listed. A new achievement needs a row here and one of the same name in SocialHelper.cpp's
// settings table, or the local service is not told of it.
const std::vector<std::pair<std::string_view, std::string*>>& GPSConstants::All() {
    // Built once, on the first call. The pointers stay good for the whole run because they point
    // at static members.
    static const std::vector<std::pair<std::string_view, std::string*>> ids = {
        {"achievement_scuba_raccoon", &achievement_scuba_raccoon},
        {"achievement_wild_raccoon", &achievement_wild_raccoon},
        {"achievement_flying_raccoon", &achievement_flying_raccoon},
        {"achievement_space_raccoon", &achievement_space_raccoon},
        {"achievement_space_traveler", &achievement_space_traveler},
        {"achievement_stairway_to_heaven_i", &achievement_stairway_to_heaven_i},
        {"achievement_stairway_to_heaven_ii", &achievement_stairway_to_heaven_ii},
        {"achievement_stairway_to_heaven_iii", &achievement_stairway_to_heaven_iii},
        {"achievement_master_climber", &achievement_master_climber},
        {"achievement_gears_ninja", &achievement_gears_ninja},
        {"achievement_quendarix_i", &achievement_quendarix_i},
        {"achievement_quendarix_ii", &achievement_quendarix_ii},
        {"achievement_quendarix_iii", &achievement_quendarix_iii},
        {"achievement_peasant_work_i", &achievement_peasant_work_i},
        {"achievement_peasant_work_ii", &achievement_peasant_work_ii},
        {"achievement_peasant_work_iii", &achievement_peasant_work_iii},
        {"achievement_super_raccoon", &achievement_super_raccoon},
        {"achievement_magneto", &achievement_magneto},
        {"achievement_high_speed_raccoon", &achievement_high_speed_raccoon},
        {"achievement_bubble_master", &achievement_bubble_master},
        {"achievement_canned_food", &achievement_canned_food},
        {"achievement_hungry_plants", &achievement_hungry_plants},
        {"achievement_tornado", &achievement_tornado},
        {"achievement_alien_evader", &achievement_alien_evader},
        {"achievement_alien_abduction", &achievement_alien_abduction},
        {"achievement_that_smell", &achievement_that_smell},
        {"achievement_bbq", &achievement_bbq},
        {"achievement_titanic", &achievement_titanic},
        {"achievement_all_raccoons_must_eventually_die", &achievement_all_raccoons_must_eventually_die},
        {"achievement_there_is_no_respawn_in_real_life", &achievement_there_is_no_respawn_in_real_life},
        {"achievement_stylish_raccoon", &achievement_stylish_raccoon},
        {"achievement_much_style", &achievement_much_style},
        {"achievement_legendary", &achievement_legendary},
        {"achievement_diamonds_are_forever", &achievement_diamonds_are_forever},
        {"achievement_shopping_center", &achievement_shopping_center},
        {"achievement_happy_birthday", &achievement_happy_birthday},
        {"achievement_godlike", &achievement_godlike},
        {"leaderboard_best_scores", &leaderboard_best_scores},
    };
    return ids;
}

// Overwrites every listed id, so after a second call a name the new configuration lacks goes back
// to being its own id and does not keep the earlier one. Only an absent id falls back: an empty
// one would be stored as it is.
void GPSConstants::Load(const platform::DeploymentConfig& config) {
    for (const auto& [name, id] : All()) {
        // The games service on this machine knows each achievement by its name.
        *id = config.GamesServiceId(name).value_or(std::string(name));
    }
}
