// The stand-in host's books: what the plug-in has borrowed, what it has done wrong, and which of its
// calls is to fail. There is one for the process, as the host's callbacks carry no context.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace standin {

// Memory may be kept until setdown; everything else is due when the command returns.
enum class Due { AfterCommand, AfterSetdown };

class Ledger {
public:
    // Sees every callback that can fail, by name, before it runs. Answering true makes it fail.
    using Saboteur = std::function<bool(std::string_view callback)>;

    void SetSaboteur(Saboteur saboteur);
    // Makes the n-th callback from now fail, counting from 1.
    void FailCallback(int n);
    // Every callback that can fail asks this first.
    bool Fails(std::string_view callback);

    // `what` names the kind of loan and `which` tells loans of one kind apart.
    void Lend(std::string_view what, const void* which, Due due = Due::AfterCommand);
    // False, and a complaint, if there is no such loan.
    bool TakeBack(std::string_view what, const void* which);
    bool IsLent(std::string_view what, const void* which) const;

    void Complain(std::string complaint);

    // Turns what the calling thread should have given back by now into complaints.
    void EndCommand();

    // The complaints and the loans overdue at `now`, a line each. Empty when all is in order.
    std::vector<std::string> Faults(Due now) const;

private:
    struct Terms {
        Due due;
        std::thread::id borrower;
    };

    mutable std::recursive_mutex mutex_;
    std::multimap<std::pair<std::string, const void*>, Terms> loans_;
    std::vector<std::string> complaints_;
    Saboteur saboteur_;
};

Ledger& TheLedger();

}  // namespace standin
