/*
 * Runs the stored builder on a root the caller supplies, and throws before touching that root when
 * there is no builder.
 */
#include "platform/engine/Template.hpp"

#include <stdexcept>

namespace platform {

Template::Template(std::string name, Builder builder)
    : name_(std::move(name)), builder_(std::move(builder)) {}

void Template::Build(GameObject& root) const {
    if (!builder_) {
        throw std::logic_error("The template you want to instantiate is empty");
    }
    builder_(root);
}

}  // namespace platform
