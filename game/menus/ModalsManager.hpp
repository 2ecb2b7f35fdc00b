#pragma once

#include "platform/engine/Component.hpp"

/// The scene's dialog registry. Registered in its first frame.
class ModalsManager : public platform::Component {
  public:
    static ModalsManager* Instance;

    /// None before the registry's first frame.
    static ModalsManager* GetInstance() { return Instance; }

    void Start() override;
    void OnDestroy() override;
};
