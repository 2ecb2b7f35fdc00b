# Writes OUTPUT, a header naming a digest of every file that paints the game's art, so cached pictures
# painted by other code are painted again. Run at build time whenever one of those files changes.
file(GLOB painters ${ROOT}/game/art/*.cpp ${ROOT}/game/art/*.hpp ${ROOT}/platform/render/Paint*.cpp
     ${ROOT}/platform/render/Paint*.hpp)
list(SORT painters)
set(all "")
foreach(file ${painters})
  file(SHA256 ${file} digest)
  file(RELATIVE_PATH name ${ROOT} ${file})
  string(APPEND all "${name} ${digest}\n")
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING ${digest} 0 8 short)
string(CONCAT text "#pragma once\n\n#include <cstdint>\n\n// Made by the build from the painting code; see cmake/ArtCodeDigest.cmake.\n"
            "inline constexpr std::uint32_t kArtCodeDigest = 0x${short}u;\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
