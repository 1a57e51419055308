// What a command borrows is given back on every way out, a crash included. An access violation runs no
// destructors, so each loan is also listed off the stack, where the guard that catches the crash finds it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Knows the loans that its thread makes while it lives. Watches nest.
class LoanWatch {
public:
    LoanWatch() {
        if (!outermost_) outermost_ = this;
        firstNumber_ = outermost_->nextNumber_;
    }
    LoanWatch(const LoanWatch&) = delete;
    LoanWatch& operator=(const LoanWatch&) = delete;
    ~LoanWatch() {
        if (outermost_ == this) outermost_ = nullptr;
    }

    // Newest first. Should one of them crash, another call goes on with the rest.
    void GiveBackAll() {
        auto& entries = outermost_->entries_;
        while (!entries.empty() && entries.back()->number >= firstNumber_) {
            const auto entry = std::move(entries.back());
            entries.pop_back();
            entry->Settle();
        }
    }

private:
    friend class Loan;

    struct Entry {
        std::function<void()> giveBack;  // empty once settled
        uint64_t number = 0;

        void Settle() {
            if (giveBack) std::exchange(giveBack, nullptr)();
        }
    };

    void List(const std::shared_ptr<Entry>& entry) {
        std::erase_if(entries_, [](const auto& listed) { return !listed->giveBack; });
        entry->number = nextNumber_++;
        entries_.push_back(entry);
    }

    // Only the outermost watch keeps a list, since a crash may skip the destructors of the others.
    static inline thread_local LoanWatch* outermost_ = nullptr;

    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t nextNumber_ = 0;
    uint64_t firstNumber_;
};

// Runs `giveBack` once: when it is destroyed, or when a watch settles it after a crash. By then the stack
// is gone, so `giveBack` captures by value. It must not throw.
class [[nodiscard]] Loan {
public:
    Loan() = default;
    explicit Loan(std::function<void()> giveBack) : entry_(std::make_shared<LoanWatch::Entry>()) {
        entry_->giveBack = std::move(giveBack);
        if (LoanWatch::outermost_) LoanWatch::outermost_->List(entry_);
    }
    Loan(Loan&&) noexcept = default;
    Loan& operator=(Loan other) noexcept {
        std::swap(entry_, other.entry_);
        return *this;
    }
    ~Loan() {
        if (entry_) entry_->Settle();
    }

    bool IsHeld() const { return entry_ && entry_->giveBack; }

private:
    std::shared_ptr<LoanWatch::Entry> entry_;
};
