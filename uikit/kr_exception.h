// What the toolkit throws when the system refuses it something.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <utility>

namespace krsdk::ui {

class kr_exception : public std::exception {
public:
    explicit kr_exception(std::string message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

inline void require(HRESULT result, const char* failure) {
    if (FAILED(result)) throw kr_exception(failure);
}

}  // namespace krsdk::ui
