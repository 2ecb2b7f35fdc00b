/*
 * Keeps a mission's progress, completion flag and catalogue definition consistent, and converts
 * the record to and from JSON. Increament and resolveConflict both derive isCompleted from value
 * and maxValue, so a change to either number elsewhere shows in the flag only after one of them
 * runs.
 */
#include "game/models/Mission.hpp"

#include "platform/text/Json.hpp"
#include "platform/text/NumberFormat.hpp"

#include <algorithm>
#include <utility>

namespace Models {
namespace {

// Used for ToString alone; the JSON form stores real booleans.
const char* BoolText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

// The step is added whole: at 8 of 10, an amount of 5 gives 13 and completes the mission. Later
// calls leave 13 alone and still return true.
bool Mission::Increament(int amount) {
    if (value < maxValue) {
        value += amount;
    }
    isCompleted = value >= maxValue;
    return isCompleted;
}

// A completed mission keeps its value because the next Increament works the flag out again from
// it; zeroing it would undo the completion. The `reset` and `persistent` fields are not consulted
// here.
void Mission::Reset() {
    if (!isCompleted) {
        value = 0;
    }
}

bool Mission::resolveConflict(const Mission& mission) {
    if (&mission == this || mission.itemID != itemID) {
        return false;
    }
    // Compared before the assignments below, which would make both sides equal.
    const bool changed = descriptionKey != mission.descriptionKey || level != mission.level ||
                         maxValue != mission.maxValue || type != mission.type ||
                         persistent != mission.persistent || reset != mission.reset;
    descriptionKey = mission.descriptionKey;
    level = mission.level;
    maxValue = mission.maxValue;
    type = mission.type;
    persistent = mission.persistent;
    reset = mission.reset;
    // A negative target would make the clamp undefined; such a row would be a catalogue fault anyway.
    value = std::clamp(value, 0, std::max(maxValue, 0));
    isCompleted = value == maxValue;
    return changed;
}

std::string Mission::ToString() const {
    return "[Mission: itemID=" + itemID + ", description=" + descriptionKey +
           ", level=" + platform::FormatInt(level) + ", value=" + platform::FormatInt(value) +
           ", maxValue=" + platform::FormatInt(maxValue) + ", type=" + platform::EnumToText(type) +
           ", isActive=" + BoolText(isActive) + ", persistent=" + BoolText(persistent) +
           ", reset=" + BoolText(reset) + ", isCompleted=" + BoolText(isCompleted) + "]";
}

void to_json(platform::Json& json, const Mission& mission) {
    json = platform::Json::object();
    json["itemID"] = mission.itemID;
    json["descriptionKey"] = mission.descriptionKey;
    json["level"] = mission.level;
    json["value"] = mission.value;
    json["maxValue"] = mission.maxValue;
    json["type"] = mission.type;
    json["isActive"] = mission.isActive;
    json["persistent"] = mission.persistent;
    json["reset"] = mission.reset;
    json["isCompleted"] = mission.isCompleted;
}

void from_json(const platform::Json& json, Mission& mission) {
    Mission read;
    read.itemID = platform::ReadMember<std::string>(json, "itemID");
    read.descriptionKey = platform::ReadMember<std::string>(json, "descriptionKey");
    read.level = platform::ReadMember<int>(json, "level");
    read.value = platform::ReadMember<int>(json, "value");
    read.maxValue = platform::ReadMember<int>(json, "maxValue");
    read.type = platform::ReadMember<MissionType>(json, "type");
    read.isActive = platform::ReadMember<bool>(json, "isActive");
    read.persistent = platform::ReadMember<bool>(json, "persistent");
    read.reset = platform::ReadMember<bool>(json, "reset");
    // Taken as stored, not worked out from value and maxValue.
    read.isCompleted = platform::ReadMember<bool>(json, "isCompleted");
    // Assigned only after every member was read, so a failed read leaves the caller's mission as
    // it was.
    mission = std::move(read);
}

}  // namespace Models
