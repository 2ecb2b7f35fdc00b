#pragma once

#include "platform/engine/Color.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/Paint.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/PaintShape.hpp"
#include "platform/render/Painter.hpp"

// The painting vocabulary every art file speaks, named once for the whole Art namespace.
namespace Art {

using platform::Color;
using platform::Paint;
using platform::Painter;
using platform::PaintNoise;
using platform::PaintShape;
using platform::Vector2;

}  // namespace Art
