// Resetting, copying and pasting one row of a parameter list. A group's row stands for all of the group.
#pragma once

#include "flare/document.h"

struct ParameterClipboard {
    LensObject list;                            // a copy of the whole list that the row came from
    const FlareParameter* copiedRow = nullptr;  // within `list`; null when nothing was copied

    void Copy(const LensObject& source, const FlareParameter& row);
    bool CanPasteOnto(const FlareParameter& row) const;
    void Paste(LensObject& target, FlareParameter& row) const;
};

extern ParameterClipboard gParameterClipboard;

void ResetRow(LensObject& list, FlareParameter& row);

// Takes the whole value, with its numbers brought into the target's range.
void PasteParameterValue(const FlareParameter& source, FlareParameter& target);
