#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class DeploymentConfig;
}

/// The games service's ids for this product: deployment values. Each starts as its own name, the id the
/// games service on this machine uses, and keeps it when the deployment does not name another.
class GPSConstants {
  public:
    GPSConstants() = delete;

    static inline std::string achievement_scuba_raccoon = "achievement_scuba_raccoon";
    static inline std::string achievement_wild_raccoon = "achievement_wild_raccoon";
    static inline std::string achievement_flying_raccoon = "achievement_flying_raccoon";
    static inline std::string achievement_space_raccoon = "achievement_space_raccoon";
    static inline std::string achievement_space_traveler = "achievement_space_traveler";
    static inline std::string achievement_stairway_to_heaven_i = "achievement_stairway_to_heaven_i";
    static inline std::string achievement_stairway_to_heaven_ii = "achievement_stairway_to_heaven_ii";
    static inline std::string achievement_stairway_to_heaven_iii = "achievement_stairway_to_heaven_iii";
    static inline std::string achievement_master_climber = "achievement_master_climber";
    static inline std::string achievement_gears_ninja = "achievement_gears_ninja";
    static inline std::string achievement_quendarix_i = "achievement_quendarix_i";
    static inline std::string achievement_quendarix_ii = "achievement_quendarix_ii";
    static inline std::string achievement_quendarix_iii = "achievement_quendarix_iii";
    static inline std::string achievement_peasant_work_i = "achievement_peasant_work_i";
    static inline std::string achievement_peasant_work_ii = "achievement_peasant_work_ii";
    static inline std::string achievement_peasant_work_iii = "achievement_peasant_work_iii";
    static inline std::string achievement_super_raccoon = "achievement_super_raccoon";
    static inline std::string achievement_magneto = "achievement_magneto";
    static inline std::string achievement_high_speed_raccoon = "achievement_high_speed_raccoon";
    static inline std::string achievement_bubble_master = "achievement_bubble_master";
    static inline std::string achievement_canned_food = "achievement_canned_food";
    static inline std::string achievement_hungry_plants = "achievement_hungry_plants";
    static inline std::string achievement_tornado = "achievement_tornado";
    static inline std::string achievement_alien_evader = "achievement_alien_evader";
    static inline std::string achievement_alien_abduction = "achievement_alien_abduction";
    static inline std::string achievement_that_smell = "achievement_that_smell";
    static inline std::string achievement_bbq = "achievement_bbq";
    static inline std::string achievement_titanic = "achievement_titanic";
    static inline std::string achievement_all_raccoons_must_eventually_die =
        "achievement_all_raccoons_must_eventually_die";
    static inline std::string achievement_there_is_no_respawn_in_real_life =
        "achievement_there_is_no_respawn_in_real_life";
    static inline std::string achievement_stylish_raccoon = "achievement_stylish_raccoon";
    static inline std::string achievement_much_style = "achievement_much_style";
    static inline std::string achievement_legendary = "achievement_legendary";
    static inline std::string achievement_diamonds_are_forever = "achievement_diamonds_are_forever";
    static inline std::string achievement_shopping_center = "achievement_shopping_center";
    static inline std::string achievement_happy_birthday = "achievement_happy_birthday";
    static inline std::string achievement_godlike = "achievement_godlike";
    /// The same id as achievement_diamonds_are_forever, under the FOREVER_DIAMOND label's name.
    static inline const std::string& achievement_forever_diamond = achievement_diamonds_are_forever;

    static inline std::string leaderboard_best_scores = "leaderboard_best_scores";

    /// Every id by its name ("achievement_bbq", ..., "leaderboard_best_scores"): the 37 achievements in
    /// table order, then the leaderboard.
    static const std::vector<std::pair<std::string_view, std::string*>>& All();

    /// Sets each id to the deployment's games-service id of its name; a name it lacks becomes its own id.
    static void Load(const platform::DeploymentConfig& config);
};
