// What the stack does to lens objects and to their order.
#pragma once

#include <memory>
#include <vector>

#include "flare/document.h"

using ObjectList = std::vector<std::shared_ptr<LensObject>>;

// A flare of default global parameters and this very object, not a copy.
FlareDocument FlareOf(std::shared_ptr<LensObject> object);

// Between objects of one type the target's parameters stay where they are, since controls point at them.
void CopyLensObject(LensObject& target, const LensObject& source);

// Objects that compare equal keep their order.
void SortObjectsByType(ObjectList& objects);
void SortObjectsByName(ObjectList& objects);

// Moves an object into the gap before the one at `gap`, or behind the last. False when it is there already.
bool MoveObject(ObjectList& objects, int from, int gap);

// Whether the trigger is on, covers some area and has something to change.
bool ReactsToTrigger(const LensObject& object);
