#include "CKoServiceThread.h"

#include <unistd.h>

#include <chrono>
#include <future>
#include <system_error>

struct CKoServiceThread::StartRecord
{
    std::promise<bool> started;
};

CKoServiceThread::~CKoServiceThread()
{
    m_bRun = false;
    if (m_hThread.joinable())
        m_hThread.join();
}

bool CKoServiceThread::IsRuning() const
{
    std::lock_guard lock(m_mutex);
    return m_hThread.joinable() && !m_bEnded;
}

void CKoServiceThread::JoinEnded()
{
    if (m_hThread.joinable())
        m_hThread.join();
    m_nThreadId = 0;
}

bool CKoServiceThread::StartThead()
{
    if (IsRuning())
        return false;
    JoinEnded();
    {
        std::lock_guard lock(m_mutex);
        m_bEnded = false;
        m_messages.clear();
    }

    StartRecord record;
    std::future<bool> started = record.started.get_future();
    m_bRun = true;
    try
    {
        m_hThread = std::thread(&CKoServiceThread::ThreadFunction, this, &record);
    }
    catch (const std::system_error&)
    {
        m_bRun = false;
        std::lock_guard lock(m_mutex);
        m_bEnded = true;
        return false;
    }
    const bool ok = started.get();
    if (ok)
        return true;
    StopThread(INFINITE_WAIT);
    return false;
}

unsigned int CKoServiceThread::ThreadFunction(CKoServiceThread* self, StartRecord* record)
{
    self->m_nThreadId = static_cast<unsigned int>(::gettid());
    bool started = false;
    try
    {
        started = self->OnThreadStratEvent();
    }
    catch (...)
    {
        started = false;
    }
    // The record lives on the starter's stack: not touched after this.
    record->started.set_value(started);

    if (started)
    {
        while (self->m_bRun)
        {
            try
            {
                if (!self->ThreadRun())
                    break;
            }
            catch (...)
            {
            }
        }
    }
    try
    {
        self->OnThreadStopEvent();
    }
    catch (...)
    {
    }
    {
        std::lock_guard lock(self->m_mutex);
        self->m_bEnded = true;
    }
    self->m_ended.notify_all();
    return 0;
}

bool CKoServiceThread::StopThread(unsigned long milliseconds)
{
    if (IsRuning())
    {
        m_bRun = false;
        std::unique_lock lock(m_mutex);
        const auto ended = [this] { return m_bEnded; };
        if (milliseconds == INFINITE_WAIT)
            m_ended.wait(lock, ended);
        else if (!m_ended.wait_for(lock, std::chrono::milliseconds(milliseconds), ended))
            return false;
    }
    JoinEnded();
    return true;
}

bool CKoServiceThread::PostThreadMessageW(UINT message, UINT_PTR wParam, INT_PTR lParam)
{
    if (m_nThreadId == 0)
        return false;
    std::lock_guard lock(m_mutex);
    if (m_bEnded)
        return false;
    m_messages.push_back({message, wParam, lParam});
    return true;
}

bool CKoServiceThread::GetThreadMessage(UINT& message, UINT_PTR& wParam, INT_PTR& lParam)
{
    std::lock_guard lock(m_mutex);
    if (m_messages.empty())
        return false;
    message = m_messages.front().message;
    wParam = m_messages.front().wParam;
    lParam = m_messages.front().lParam;
    m_messages.pop_front();
    return true;
}

std::thread::native_handle_type CKoServiceThread::GetThreadHandle()
{
    return m_hThread.joinable() ? m_hThread.native_handle() : std::thread::native_handle_type();
}

bool CKoServiceThread::OnThreadStratEvent()
{
    return true;
}

bool CKoServiceThread::OnThreadStopEvent()
{
    return true;
}
