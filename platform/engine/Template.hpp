#pragma once

#include <functional>
#include <string>

namespace platform {

class GameObject;

/// What Instantiate builds: a name and a builder that fills a fresh root object (components, children,
/// local placement). Templates are values: scene data keeps them in fields and copies them freely.
class Template {
  public:
    using Builder = std::function<void(GameObject& root)>;

    /// An empty template; instantiating it is a logic error.
    Template() = default;
    Template(std::string name, Builder builder);

    const std::string& name() const { return name_; }
    /// False for an empty template.
    explicit operator bool() const { return static_cast<bool>(builder_); }
    /// Fills root; throws std::logic_error when empty.
    void Build(GameObject& root) const;

  private:
    std::string name_;
    Builder builder_;
};

}  // namespace platform
