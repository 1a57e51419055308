// GL's error flags.
#pragma once

#include <glad/gl.h>

// Whether any call has failed since the last look. Clears the flags, of which a driver may keep several.
inline bool TakeGlError() {
    constexpr int kMostFlags = 16;  // a lost context never runs out of them
    int count = 0;
    while (count < kMostFlags && glGetError() != GL_NO_ERROR) ++count;
    return count > 0;
}
