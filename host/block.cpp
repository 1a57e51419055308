#include "host/block.h"

#include <windows.h>

#include <algorithm>

namespace standin {
namespace {

constexpr size_t kPage = 4096;
constexpr size_t kLargestBlock = size_t{1} << 35;
constexpr std::byte kPoison{0xCD};

}  // namespace

Block::Block(size_t size) : size_(size) {
    if (size > kLargestBlock) return;
    const size_t usable = std::max<size_t>((size + kPage - 1) / kPage, 1) * kPage;
    // The page after the usable ones is reserved and never committed.
    pages_.reset(static_cast<std::byte*>(VirtualAlloc(nullptr, usable + kPage, MEM_RESERVE, PAGE_NOACCESS)));
    if (pages_ && !VirtualAlloc(pages_.get(), usable, MEM_COMMIT, PAGE_READWRITE)) pages_.reset();
    data_ = pages_.get();
    if (NIMBREL_CHECKED && pages_) {
        data_ += usable - size;  // aligned for any type of which `size` is a whole number
        std::fill_n(data_, size, kPoison);
    }
}

void Block::FreePages::operator()(std::byte* pages) const {
    VirtualFree(pages, 0, MEM_RELEASE);
}

}  // namespace standin
