#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class DeploymentConfig;
}

/// The games service's ids for this product: deployment values. Empty until SocialHelper::SetDeployment;
/// a name the deployment lacks takes the name itself, the id the games service on this machine uses.
class GPSConstants {
  public:
    GPSConstants() = delete;

    static inline std::string achievement_scuba_raccoon;
    static inline std::string achievement_wild_raccoon;
    static inline std::string achievement_flying_raccoon;
    static inline std::string achievement_space_raccoon;
    static inline std::string achievement_space_traveler;
    static inline std::string achievement_stairway_to_heaven_i;
    static inline std::string achievement_stairway_to_heaven_ii;
    static inline std::string achievement_stairway_to_heaven_iii;
    static inline std::string achievement_master_climber;
    static inline std::string achievement_gears_ninja;
    static inline std::string achievement_quendarix_i;
    static inline std::string achievement_quendarix_ii;
    static inline std::string achievement_quendarix_iii;
    static inline std::string achievement_peasant_work_i;
    static inline std::string achievement_peasant_work_ii;
    static inline std::string achievement_peasant_work_iii;
    static inline std::string achievement_super_raccoon;
    static inline std::string achievement_magneto;
    static inline std::string achievement_high_speed_raccoon;
    static inline std::string achievement_bubble_master;
    static inline std::string achievement_canned_food;
    static inline std::string achievement_hungry_plants;
    static inline std::string achievement_tornado;
    static inline std::string achievement_alien_evader;
    static inline std::string achievement_alien_abduction;
    static inline std::string achievement_that_smell;
    static inline std::string achievement_bbq;
    static inline std::string achievement_titanic;
    static inline std::string achievement_all_raccoons_must_eventually_die;
    static inline std::string achievement_there_is_no_respawn_in_real_life;
    static inline std::string achievement_stylish_raccoon;
    static inline std::string achievement_much_style;
    static inline std::string achievement_legendary;
    static inline std::string achievement_diamonds_are_forever;
    static inline std::string achievement_shopping_center;
    static inline std::string achievement_happy_birthday;
    static inline std::string achievement_godlike;
    /// The same id as achievement_diamonds_are_forever, under the FOREVER_DIAMOND label's name.
    static inline const std::string& achievement_forever_diamond = achievement_diamonds_are_forever;

    static inline std::string leaderboard_best_scores;

    /// Every id by its name ("achievement_bbq", ..., "leaderboard_best_scores"): the 37 achievements in
    /// table order, then the leaderboard.
    static const std::vector<std::pair<std::string_view, std::string*>>& All();

    /// Sets each id to the deployment's games-service id of its name; a name it lacks becomes its own id.
    static void Load(const platform::DeploymentConfig& config);
};
