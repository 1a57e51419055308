// Pictures for people to look at after a test run.
#pragma once

#include <string>

#include "host/picture_files.h"
#include "tests/support/sandbox.h"

// Saves the picture as build/pictures/NAME.png.
inline void KeepPicture(const std::string& name, const standin::Picture& picture) {
    standin::SavePng(BuildPath("pictures/" + name + ".png"), picture);
}
