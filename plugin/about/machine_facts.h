// What Windows says about the machine.
#pragma once

#include <cstdint>
#include <string>

// A text that WMI does not give stays empty.
struct MachineFacts {
    std::string cpu;
    std::string os;
    std::string driver;  // the graphics driver's version
    int32_t ramMb = 0;

    static MachineFacts Gather();
};
