#include "CKoServiceThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace
{
// Waits up to a generous bound for a condition that another thread makes
// true; the result, not the time, is what tests check.
template <typename F>
bool Eventually(F condition)
{
    for (int i = 0; i < 1000; ++i)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

class Worker : public CKoServiceThread
{
public:
    ~Worker() override
    {
        Release();
        StopThread(INFINITE_WAIT);
    }

    bool startResult = true;
    bool throwInStart = false;
    bool runOnce = false;
    bool blockInRun = false;
    bool throwInRun = false;
    std::atomic<int> starts{0}, runs{0}, stops{0};
    std::atomic<UINT> lastMessage{0};

    void Release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_cv.notify_all();
    }
    bool InsideRun() const { return m_inside; }

protected:
    bool ThreadRun() override
    {
        ++runs;
        UINT message = 0;
        UINT_PTR w = 0;
        INT_PTR l = 0;
        while (GetThreadMessage(message, w, l))
            lastMessage = message + static_cast<UINT>(w) + static_cast<UINT>(l);
        if (throwInRun && runs == 1)
            throw std::runtime_error("first pass fails");
        if (blockInRun)
        {
            m_inside = true;
            std::unique_lock lock(m_mutex);
            m_cv.wait(lock, [this] { return m_released; });
            m_inside = false;
        }
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !runOnce;
    }

private:
    bool OnThreadStratEvent() override
    {
        ++starts;
        if (throwInStart)
            throw std::runtime_error("start fails");
        return startResult;
    }
    bool OnThreadStopEvent() override
    {
        ++stops;
        return true;
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_released = false;
    std::atomic<bool> m_inside{false};
};
}

TEST(ServiceThread, StartRunsUntilStoppedAndStartsOnlyOnce)
{
    Worker w;
    ASSERT_TRUE(w.StartThead());
    EXPECT_EQ(w.starts, 1);
    EXPECT_TRUE(w.IsRuning());
    EXPECT_NE(w.GetThreadID(), 0u);
    EXPECT_FALSE(w.StartThead()) << "already running";
    EXPECT_TRUE(Eventually([&] { return w.runs > 2; }));
    EXPECT_TRUE(w.StopThread(CKoServiceThread::INFINITE_WAIT));
    EXPECT_FALSE(w.IsRuning());
    EXPECT_EQ(w.stops, 1);
    EXPECT_EQ(w.GetThreadID(), 0u);
    ASSERT_TRUE(w.StartThead()) << "a stopped thread starts again";
    EXPECT_EQ(w.starts, 2);
}

TEST(ServiceThread, FailedStartHookEndsTheThreadBeforeStartReturns)
{
    for (bool throwing : {false, true})
    {
        Worker w;
        w.startResult = false;
        w.throwInStart = throwing;
        EXPECT_FALSE(w.StartThead());
        EXPECT_EQ(w.stops, 1) << "the stop hook has run";
        EXPECT_EQ(w.runs, 0);
        EXPECT_FALSE(w.IsRuning());
    }
}

TEST(ServiceThread, RunReturningFalseEndsTheThreadButKeepsItsIdUntilStopped)
{
    Worker w;
    w.runOnce = true;
    ASSERT_TRUE(w.StartThead());
    EXPECT_TRUE(Eventually([&] { return !w.IsRuning(); }));
    EXPECT_EQ(w.runs, 1);
    EXPECT_EQ(w.stops, 1);
    EXPECT_NE(w.GetThreadID(), 0u);
    EXPECT_TRUE(w.StopThread(0));
    EXPECT_EQ(w.GetThreadID(), 0u);
}

TEST(ServiceThread, StopTimesOutInsideALongPassAndSucceedsLater)
{
    Worker w;
    w.blockInRun = true;
    ASSERT_TRUE(w.StartThead());
    ASSERT_TRUE(Eventually([&] { return w.InsideRun(); }));
    EXPECT_FALSE(w.StopThread(0));
    EXPECT_TRUE(w.IsRuning());
    w.Release();
    EXPECT_TRUE(w.StopThread(CKoServiceThread::INFINITE_WAIT));
    EXPECT_EQ(w.runs, 1) << "the cleared run flag ends the loop after the pass";
}

TEST(ServiceThread, ExceptionsOfARunPassAreSwallowed)
{
    Worker w;
    w.throwInRun = true;
    ASSERT_TRUE(w.StartThead());
    EXPECT_TRUE(Eventually([&] { return w.runs > 2; }));
    EXPECT_TRUE(w.IsRuning());
}

TEST(ServiceThread, MessagesReachTheWorkerOnlyWhileItRuns)
{
    Worker w;
    EXPECT_FALSE(w.PostThreadMessageW(0x400, 1, 2));
    ASSERT_TRUE(w.StartThead());
    EXPECT_TRUE(w.PostThreadMessageW(0x400, 1, 2));
    EXPECT_TRUE(Eventually([&] { return w.lastMessage == 0x403u; }));
    w.StopThread(CKoServiceThread::INFINITE_WAIT);
    EXPECT_FALSE(w.PostThreadMessageW(0x400, 1, 2));
}
