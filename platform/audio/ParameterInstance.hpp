#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// A handle to one named parameter of one sound instance (EventInstance::GetParameter). It is
/// valid while its instance handle is; an invalid one ignores SetValue and reads 0.
class ParameterInstance {
  public:
    ParameterInstance() = default;

    bool IsValid() const;
    /// Same as EventInstance::SetParameterValue with this parameter's name.
    void SetValue(float value);
    float GetValue() const;
    /// The parameter's name; empty when invalid.
    std::string_view Name() const;

    friend bool operator==(const ParameterInstance&, const ParameterInstance&) = default;

  private:
    friend class AudioSystem;
    ParameterInstance(std::uint32_t slot, std::uint32_t generation, std::uint32_t index)
        : slot_(slot), generation_(generation), index_(index) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    std::uint32_t index_ = 0;  // into its instance's parameter list
};

}  // namespace platform
