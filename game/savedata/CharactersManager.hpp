#pragma once

#include "game/models/CharacterInfo.hpp"
#include "platform/engine/Component.hpp"

/// Tells which playable character the economy has equipped, from the record in its good's description.
class CharactersManager : public platform::Component {
  public:
    /// Set at creation; each load of the game scene replaces it.
    static CharactersManager* instance;

    /// The registered component; null before its creation.
    static CharactersManager* GetInstance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// The record of the equipped good of the characters category; an empty record (both members absent)
    /// when none is equipped. Without a running economy the economy's std::logic_error reaches the caller,
    /// and a description that is not a character record throws platform::JsonError.
    Models::CharacterInfo GetActiveCharacter() const;
};
