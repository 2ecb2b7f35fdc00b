#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

/// A test-name-safe form of a case's text: letters and digits kept, every other run of characters one
/// underscore. Names come from the case's values, never from its bytes, so they stay the same run after
/// run; gtest refuses duplicates, so two cases that read alike fail at once.
inline std::string CaseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? std::string("empty") : name;
}

}  // namespace testsupport
