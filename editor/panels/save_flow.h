// Saving a preset or a custom object, with the questions and messages that go with it.
#pragma once

#include <string_view>

#include "flare/document.h"

class NimbrelInterface;

// `folder` ends in a separator. Both ask before overwriting, and have the browser list what they saved.
void SaveAsPreset(NimbrelInterface& owner, const FlareDocument& flare, std::string_view name,
                  const char* folder);
void SaveAsCustomObject(NimbrelInterface& owner, const FlareDocument& flare, std::string_view name);
