#pragma once
// A few threads that run tasks in the order they are given, as many at a time as there are
// threads. Each task's result, or what it threw, comes back through its future. The threads
// live as long as the object; it ends once every task given has run. Without threads, a task
// runs on the thread that asks its future for the result.
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

template <typename Result>
class TaskThreads {
  public:
    explicit TaskThreads(unsigned nThreads) {
        for (unsigned i = 0; i < nThreads; ++i) {
            m_threads.emplace_back([this] { Work(); });
        }
    }
    TaskThreads(const TaskThreads&) = delete;
    TaskThreads& operator=(const TaskThreads&) = delete;
    ~TaskThreads() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_bEnding = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }

    template <typename Task>
    std::future<Result> Run(Task&& task) {
        if (m_threads.empty()) {
            return std::async(std::launch::deferred, std::forward<Task>(task));
        }
        std::packaged_task<Result()> packaged(std::forward<Task>(task));
        std::future<Result> result = packaged.get_future();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.push_back(std::move(packaged));
        }
        m_wake.notify_one();
        return result;
    }

  private:
    void Work() {
        for (;;) {
            std::packaged_task<Result()> task;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_bEnding || !m_tasks.empty(); });
                if (m_tasks.empty()) {
                    return;
                }
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<Result()>> m_tasks;
    bool m_bEnding = false;
    std::vector<std::thread> m_threads;  // last, so that they start with the rest in place
};
