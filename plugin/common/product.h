// Who and what this is. The property resource repeats the names and the effect's version.
#pragma once

constexpr char kMakerName[] = "Korvane";
constexpr char kProductName[] = "Nimbrel";

// The version that people see.
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 3;
constexpr int kPatchVersion = 8;
constexpr int kBuildNumber = 170;
