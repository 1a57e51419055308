// GDI+ with the headers it needs before it. Slow to compile, so for source files only.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>
