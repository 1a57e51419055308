// The memory behind handles and pictures. In the checked build a block ends against a page that cannot
// be touched, so that an overrun faults at once.
#pragma once

#include <cstddef>
#include <memory>

namespace standin {

class Block {
public:
    // False when the system has no such memory. The contents are not to be relied on.
    explicit Block(size_t size);

    explicit operator bool() const { return pages_ != nullptr; }
    std::byte* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    struct FreePages {
        void operator()(std::byte* pages) const;
    };

    std::unique_ptr<std::byte, FreePages> pages_;
    std::byte* data_ = nullptr;
    size_t size_;
};

}  // namespace standin
