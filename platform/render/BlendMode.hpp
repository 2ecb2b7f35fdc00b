#pragma once

namespace platform {

/// How a colour lands on what is already there. Alpha is the usual "source over" with straight alpha.
enum class BlendMode { Alpha, Additive, Multiply };

}  // namespace platform
