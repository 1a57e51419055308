// Which parameters have no effect under the present settings, and so are greyed out.
#pragma once

#include "flare/document.h"

// Works out the state byte of every parameter that depends on another. A choice outside its list
// first becomes the first entry, which is what its box shows.
void ApplyRules(LensObject& list);

// A linked point's second number follows the first and cannot be edited. `state` may be null.
void KeepLink(float x, float& y, bool linked, uint8_t* state);

// What decides whether a colour has any effect.
struct ColorSwitches {
    ColorSource source;
    int32_t enabled;
};

// Sets the switches so that `color`, one of `list`, shows in the flare. Returns what they were.
ColorSwitches SwitchColorOn(LensObject& list, FlareParameter& color);
void RestoreColorSwitches(LensObject& list, FlareParameter& color, ColorSwitches saved);
