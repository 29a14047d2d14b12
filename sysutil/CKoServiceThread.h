#pragma once
// Base of a worker thread that calls the derived class's ThreadRun over and
// over between a start hook and a stop hook, both run on the worker itself,
// until it is asked to stop. Thread priorities and forced termination are
// not offered: neither has a safe form here. A derived class whose
// ThreadRun it overrides must stop the thread in its own destructor, since
// the base destructor runs after the derived part is gone.
#include <WinTypes.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class CKoServiceThread
{
public:
    // Wait without a time limit.
    static constexpr unsigned long INFINITE_WAIT = 0xFFFFFFFFul;

    CKoServiceThread() = default;
    // Clears the run flag and waits for the thread's end without a limit.
    virtual ~CKoServiceThread();
    CKoServiceThread(const CKoServiceThread&) = delete;
    CKoServiceThread& operator=(const CKoServiceThread&) = delete;

    // A thread exists and has not ended.
    virtual bool IsRuning() const;
    // Starts the worker and returns once its start hook has run: true when
    // the hook succeeded. A failed hook ends the thread before this returns.
    // False also when the thread already runs.
    virtual bool StartThead();
    // Clears the run flag and waits up to the given time (INFINITE_WAIT: no
    // limit) for the thread to end. False on time-out; the thread is then
    // kept and a later StopThread may succeed.
    virtual bool StopThread(unsigned long milliseconds);

    // Queues a message for the worker (see GetThreadMessage); false when no
    // thread has been started.
    bool PostThreadMessageW(UINT message, UINT_PTR wParam, INT_PTR lParam);
    // Id of the worker (the kernel's thread id), 0 when there is none.
    unsigned int GetThreadID() const { return m_nThreadId; }
    std::thread::native_handle_type GetThreadHandle();

protected:
    // One pass of work; false ends the thread. Exceptions are swallowed.
    virtual bool ThreadRun() = 0;
    // For the worker: takes the oldest posted message; false when none.
    bool GetThreadMessage(UINT& message, UINT_PTR& wParam, INT_PTR& lParam);

private:
    struct StartRecord;
    struct Message
    {
        UINT message;
        UINT_PTR wParam;
        INT_PTR lParam;
    };

    // Start hook, first on the worker; false (or an exception) ends it.
    virtual bool OnThreadStratEvent();
    // Stop hook, last on the worker; exceptions are swallowed.
    virtual bool OnThreadStopEvent();
    static unsigned int ThreadFunction(CKoServiceThread* self, StartRecord* record);
    void JoinEnded();

    std::atomic<bool> m_bRun{false};
    unsigned int m_nThreadId = 0;
    std::thread m_hThread;

    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnded = true;
    std::deque<Message> m_messages;
};
