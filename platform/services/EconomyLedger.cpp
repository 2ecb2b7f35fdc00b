/*
 * Keeps each fact under one prefixed key and looks it up in three layers: pending changes first,
 * then the cache, then the store. Setters touch only the pending layer, so the file stays as it
 * was until Commit is called. Commit writes the whole batch in one transaction and then copies it
 * into the cache, so later reads need not go back to the store.
 */
#include "platform/services/EconomyLedger.hpp"

#include <utility>

namespace platform {

namespace {

const std::string kVersionKey = "catalogue:version";

std::string BalanceKey(const std::string& itemId) {
    return "balance:" + itemId;
}
std::string UpgradeKey(const std::string& goodId) {
    return "upgrade:" + goodId;
}
std::string EquippedKey(const std::string& itemId) {
    return "equipped:" + itemId;
}

}  // namespace

EconomyLedger::EconomyLedger(const std::filesystem::path& path) : store_(path) {}

// The reference points into one of the two maps, and a later Write, Commit or Discard can change
// or remove what it refers to. Callers take what they need from it at once.
const EconomyLedger::Value& EconomyLedger::Read(const std::string& key) const {
    if (const auto pending = pending_.find(key); pending != pending_.end()) {
        return pending->second;
    }
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        return cached->second;
    }
    Value value;
    if (const std::optional<int> number = store_.GetInt(key)) {
        value.number = *number;
    } else if (std::optional<std::string> text = store_.GetString(key)) {
        value.isText = true;
        value.text = std::move(*text);
    }
    // An absent key is cached too, as a default Value, so the store is asked about it only once.
    return cache_.emplace(key, std::move(value)).first->second;
}

void EconomyLedger::Write(const std::string& key, Value value) {
    pending_[key] = std::move(value);
}

int EconomyLedger::Balance(const std::string& itemId) const {
    const Value& value = Read(BalanceKey(itemId));
    // A text value under a balance key counts as 0.
    return value.isText ? 0 : value.number;
}

void EconomyLedger::SetBalance(const std::string& itemId, int balance) {
    Write(BalanceKey(itemId), Value{false, balance, {}});
}

std::string EconomyLedger::CurrentUpgrade(const std::string& goodId) const {
    const Value& value = Read(UpgradeKey(goodId));
    return value.isText ? value.text : std::string();
}

void EconomyLedger::SetCurrentUpgrade(const std::string& goodId, const std::string& levelId) {
    Write(UpgradeKey(goodId), Value{true, 0, levelId});
}

bool EconomyLedger::IsEquipped(const std::string& itemId) const {
    const Value& value = Read(EquippedKey(itemId));
    return !value.isText && value.number != 0;
}

void EconomyLedger::SetEquipped(const std::string& itemId, bool equipped) {
    Write(EquippedKey(itemId), Value{false, equipped ? 1 : 0, {}});
}

// Goes straight to the store, past the pending changes, so a version just set shows here only
// after Commit. An empty result keeps "never stored" apart from version 0.
std::optional<int> EconomyLedger::StoredVersion() const {
    return store_.GetInt(kVersionKey);
}

void EconomyLedger::SetStoredVersion(int version) {
    Write(kVersionKey, Value{false, version, {}});
}

void EconomyLedger::Commit() {
    if (pending_.empty()) {
        return;
    }
    std::map<std::string, Value> changes = std::exchange(pending_, {});
    store_.Transaction([&] {
        for (const auto& [key, value] : changes) {
            if (value.isText) {
                store_.SetString(key, value.text);
            } else {
                store_.SetInt(key, value.number);
            }
        }
    });
    // Without this step, a balance cached as 5 and committed as 8 would read as 5 again, since the
    // pending 8 is gone.
    for (auto& [key, value] : changes) {
        cache_[key] = std::move(value);
    }
}

}  // namespace platform
