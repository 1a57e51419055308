/*
 * Books the plug-in's loans, the complaints about it and one saboteur behind a single mutex. A
 * callback asks Fails before it runs and enters what it hands out with Lend; TakeBack strikes the
 * loan off. EndCommand turns the calling thread's leftovers into complaints, and Faults lists
 * complaints and overdue loans. The mutex is recursive because TakeBack and EndCommand call
 * Complain while they hold it.
 */
#include "host/ledger.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace standin {

void Ledger::SetSaboteur(Saboteur saboteur) {
    const std::lock_guard lock(mutex_);
    saboteur_ = std::move(saboteur);
}

void Ledger::FailCallback(int n) {
    // Fails runs a copy of this function, so the counter is shared and not copied with it. With n
    // at 3 it goes 2, 1, 0 and the third call fails; the calls after that find it negative and
    // pass.
    SetSaboteur([left = std::make_shared<std::atomic<int>>(n)](std::string_view) { return --*left == 0; });
}

bool Ledger::Fails(std::string_view callback) {
    std::unique_lock lock(mutex_);
    const Saboteur saboteur = saboteur_;
    lock.unlock();  // a saboteur may crash on purpose, and a crash unlocks nothing
    return saboteur && saboteur(callback);
}

void Ledger::Lend(std::string_view what, const void* which, Due due) {
    const std::lock_guard lock(mutex_);
    // A multimap, so the same thing lent twice has to be given back twice.
    loans_.emplace(std::pair(std::string(what), which), Terms{due, std::this_thread::get_id()});
}

bool Ledger::TakeBack(std::string_view what, const void* which) {
    const std::lock_guard lock(mutex_);
    const auto [first, last] = loans_.equal_range({std::string(what), which});
    // What is lent for one command goes back on that command's thread.
    const auto loan = std::find_if(first, last, [](const auto& entry) {
        return entry.second.due == Due::AfterSetdown || entry.second.borrower == std::this_thread::get_id();
    });
    if (loan == last) {
        Complain("given back but not held: " + std::string(what));
        return false;
    }
    loans_.erase(loan);
    return true;
}

bool Ledger::IsLent(std::string_view what, const void* which) const {
    const std::lock_guard lock(mutex_);
    return loans_.contains({std::string(what), which});
}

void Ledger::Complain(std::string complaint) {
    const std::lock_guard lock(mutex_);
    complaints_.push_back(std::move(complaint));
}

void Ledger::EndCommand() {
    const std::lock_guard lock(mutex_);
    // Other threads may be in the middle of a render, so their loans stay.
    std::erase_if(loans_, [this](const auto& entry) {
        const auto& [loan, terms] = entry;
        const bool overdue = terms.due == Due::AfterCommand && terms.borrower == std::this_thread::get_id();
        if (overdue) Complain("not given back: " + loan.first);
        return overdue;
    });
}

std::vector<std::string> Ledger::Faults(Due now) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> faults = complaints_;
    for (const auto& [loan, terms] : loans_) {
        // Relies on the order of Due: AfterSetdown covers both kinds of loan, AfterCommand only
        // its own, from whichever thread.
        if (terms.due <= now) faults.push_back("not given back: " + loan.first);
    }
    return faults;
}

Ledger& TheLedger() {
    static Ledger ledger;
    return ledger;
}

}  // namespace standin
