/*
 * Keeps texts in memory by language and key and looks them up in the current language's table,
 * without falling back to another language. The static methods share one state object, created on
 * first use. It takes no lock, so callers must keep calls from overlapping while one of them
 * changes it.
 */
#include "platform/text/Localisation.hpp"

#include <map>
#include <set>
#include <utility>

#include "platform/engine/Log.hpp"

namespace platform {
namespace {

constexpr std::string_view kDefaultLanguage = "en-US";

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language{kDefaultLanguage};
    std::map<std::string, Table, std::less<>> tables;
    // Misses already logged, as (language, key), so a text drawn every frame logs once.
    std::set<std::pair<std::string, std::string>, std::less<>> reported;
};

State& Current() {
    static State state;
    return state;
}

// Null covers both a language without a table and a key missing from it. The pointer leads into
// the stored table, so use it before that text is replaced or the tables are cleared.
const std::string* Find(std::string_view key) {
    State& state = Current();
    auto table = state.tables.find(state.language);
    if (table == state.tables.end()) {
        return nullptr;
    }
    auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

}  // namespace

void Localisation::SetLanguage(std::string_view language) {
    Current().language = std::string(language);
}

const std::string& Localisation::Language() {
    return Current().language;
}

std::string Localisation::Get(std::string_view key) {
    if (const std::string* text = Find(key)) {
        return *text;
    }
    State& state = Current();
    // The insertion succeeds only for a new pair, so the same key is logged again after a switch
    // to another language.
    if (state.reported.emplace(state.language, std::string(key)).second) {
        Log::Warning("no {} text for key \"{}\"", state.language, key);
    }
    return std::string(key);
}

bool Localisation::Has(std::string_view key) {
    return Find(key) != nullptr;
}

void Localisation::Add(std::string_view language, std::string_view key, std::string_view text) {
    State& state = Current();
    auto table = state.tables.find(language);
    if (table == state.tables.end()) {
        table = state.tables.emplace(std::string(language), Table{}).first;
    }
    table->second.insert_or_assign(std::string(key), std::string(text));
}

void Localisation::Load(std::string_view language, const std::vector<Entry>& table) {
    for (const Entry& entry : table) {
        Add(language, entry.key, entry.text);
    }
}

void Localisation::LoadMissing(std::string_view language, const std::vector<Entry>& table) {
    State& state = Current();
    // One lookup is enough, since insertions into a std::map leave its iterators valid, end()
    // included.
    const auto existing = state.tables.find(language);
    for (const Entry& entry : table) {
        if (existing == state.tables.end() || !existing->second.contains(entry.key)) {
            Add(language, entry.key, entry.text);
        }
    }
}

bool Localisation::HasInEveryLanguage(std::string_view key) {
    const State& state = Current();
    // The languages are fixed here, so neither the current language nor other loaded tables affect
    // the answer.
    for (const std::string_view language : {std::string_view("pt"), kDefaultLanguage}) {
        const auto table = state.tables.find(language);
        if (table == state.tables.end() || !table->second.contains(key)) {
            return false;
        }
    }
    return true;
}

void Localisation::Clear() {
    // The state object itself stays in place, so a reference obtained from Language() remains
    // valid and then reads the default.
    Current() = State{};
}

}  // namespace platform
