#include "game/services/ZibAnalytics.hpp"

#include "game/models/Constants.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/NumberFormat.hpp"

namespace {

const std::string kAcornCurrency(Constants::STORE_ACORN_CURRENCY_ID);

std::vector<ZibAnalytics::CustomEvent>& Sent() {
    static std::vector<ZibAnalytics::CustomEvent> events;
    return events;
}

}  // namespace

std::string ZibAnalytics::CustomEvent::Field(const std::string& key) const {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == key) {
            return value;
        }
    }
    return {};
}

void ZibAnalytics::OnLevelStarted(const std::string& levelName) {
    int acorns = 0;
    if (platform::Economy::IsInitialized()) {
        try {
            acorns = platform::Economy::GetItemBalance(kAcornCurrency);
        } catch (const platform::VirtualItemNotFoundException&) {
            // A failed report never reaches the player.
        }
    }
    Sent().push_back(
        {"OnLevelStarted", {{"levelName", levelName}, {"currentAcorns", std::to_string(acorns)}}});
}

void ZibAnalytics::OnPlayerLost(float meters, bool wasHighscore) {
    Sent().push_back(
        {"OnPlayerLost",
         {{"meters", platform::FormatFloatGeneral(meters)}, {"highscore", wasHighscore ? "True" : "False"}}});
}

const std::vector<ZibAnalytics::CustomEvent>& ZibAnalytics::SentEvents() {
    return Sent();
}

void ZibAnalytics::ClearSentEvents() {
    Sent().clear();
}
