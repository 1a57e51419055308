#include "framework/system/owners.h"
#include "framework/thread.h"
#include "framework/timer.h"
#include "tests/framework/window_fixture.h"
#include "tests/support/sandbox.h"
#include "tests/support/signal.h"

// Where the loader has put the address of the runtime's thread start.
extern "C" void* __imp__beginthreadex;

namespace {

using Timer = WindowFixture;
constexpr uint32_t kNever = 1'000'000;

TEST_F(Timer, IdsAreUniqueAcrossWindowsAndReused) {
    ProbePanel* panel = AddPanel();
    KRTimer first(&window), second(panel), third(panel);
    first.Start(kNever);
    second.Start(kNever);
    EXPECT_EQ(std::pair(first.Id(), second.Id()), std::pair(1u, 2u));
    first.Stop();
    third.Start(kNever);
    EXPECT_EQ(third.Id(), 1u);
}

TEST_F(Timer, ASingleShotTicksOnceAndMayRestartItself) {
    ProbePanel* panel = AddPanel();
    KRTimer once(panel, 1), clock(panel, 2), slow(panel, 3), stopped(panel, 4);
    bool restarted = false;
    panel->react = [&](const std::string& entry) {
        if (entry != "timer 1") return;
        EXPECT_FALSE(once.IsRunning());
        if (!std::exchange(restarted, true)) once.Start(1, KRTimer::Mode::SingleShot);
    };
    once.Start(1, KRTimer::Mode::SingleShot);
    clock.Start(1);
    slow.Start(kNever);
    slow.Start(1);
    stopped.Start(1);
    MSG lateTick;
    while (GetMessageW(&lateTick, panel->hwnd, WM_TIMER, WM_TIMER) && lateTick.wParam != stopped.Id()) {
    }
    stopped.Stop();
    DispatchMessageW(&lateTick);

    const auto ticks = [&](const char* entry) { return std::ranges::count(panel->log, entry); };
    ui::WaitFor("ten ticks", [&] { return ticks("timer 2") >= 10; });
    EXPECT_EQ(ticks("timer 1"), 2);
    EXPECT_EQ(ticks("timer 3") + ticks("timer 4"), 0);
}

TEST_F(Timer, ItsOwnerMayDieInItsTick) {
    struct Mayfly : KRPanel {
        using KRPanel::KRPanel;
        void OnTimer(uint32_t) override { delete this; }
        KRTimer timer{this};
    };
    AddPanel<Mayfly>()->timer.Start(1);
    ui::WaitFor("the tick", [&] { return window.children.empty(); });
    KRTimer next(&window);
    next.Start(kNever);
    EXPECT_EQ(next.Id(), 1u);
}

class Job : public KRThread {
public:
    Job(std::function<void()> work, std::function<void()> end)
        : work_(std::move(work)), end_(std::move(end)) {}
    ~Job() override { end_(); }

private:
    void Run() override { work_(); }

    std::function<void()> work_;
    std::function<void()> end_;
};

// Whether the job started, and on which thread it was deleted.
std::pair<bool, DWORD> RunJob(std::function<void()> work) {
    const Signal deleted;
    DWORD deletedOn = 0;
    const bool started = KRThread::Start(std::make_unique<Job>(std::move(work), [&] {
        deletedOn = GetCurrentThreadId();
        deleted.Raise();
    }));
    EXPECT_TRUE(deleted.Wait(std::chrono::minutes(1)));
    return {started, deletedOn};
}

TEST(Thread, IsDeletedWhetherItReturnsCrashesOrThrows) {
    int crashes = 0;
    KRThread::crashFilter = [&](EXCEPTION_POINTERS*) { return ++crashes, EXCEPTION_EXECUTE_HANDLER; };
    const ScopedHandle mutex(CreateMutexW(nullptr, FALSE, nullptr));
    const std::pair<std::function<void()>, int> cases[] = {
        {[] {}, 0}, {RaiseAccessViolation, 1}, {[] { throw std::bad_alloc(); }, 2}};
    for (const auto& [work, crashesSoFar] : cases) {
        const auto [started, deletedOn] = RunJob([&] {
            const MutexGuard guard(mutex.get());
            work();
        });
        EXPECT_TRUE(started);
        EXPECT_NE(deletedOn, GetCurrentThreadId());
        EXPECT_EQ(crashes, crashesSoFar);
        const MutexGuard afterwards(mutex.get());
    }
}

TEST(Thread, TellsItsStarterWhenItCannotStart) {
    DWORD protection;
    ASSERT_TRUE(VirtualProtect(&__imp__beginthreadex, sizeof(void*), PAGE_READWRITE, &protection));
    __imp__beginthreadex = reinterpret_cast<void*>(+[] { return uintptr_t{0}; });
    EXPECT_EQ(RunJob([] { ADD_FAILURE(); }), std::pair(false, GetCurrentThreadId()));
}

TEST(MutexGuard, ReleasesExactlyOnce) {
    const ScopedHandle mutex(CreateMutexW(nullptr, /*bInitialOwner=*/TRUE, nullptr));
    MutexGuard(mutex.get()).Release();
    EXPECT_TRUE(ReleaseMutex(mutex.get()));
    EXPECT_FALSE(ReleaseMutex(mutex.get()));
}

}  // namespace
