// The answering threads.
#include "lsp/answer_pool.h"

namespace {

// Each pool thread loops here: it sleeps until a task is queued or the pool stops, takes the
// oldest task under the lock and runs it with the lock released, so tasks can overlap.
void work(answer_pool& pool)
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> hold(pool.lock);
            pool.changed.wait(hold, [&] { return pool.stopping || !pool.tasks.empty(); });
            // Must come before front(): a stop also ends the wait when the queue is empty.
            if (pool.stopping)
                return;
            task = std::move(pool.tasks.front());
            pool.tasks.pop_front();
        }
        task();
    }
}

} // namespace

void start_pool(answer_pool& pool, std::size_t threads)
{
    pool.stopping = false;
    for (std::size_t i = 0; i < threads; ++i)
        pool.threads.emplace_back(work, std::ref(pool));
}

void submit(answer_pool& pool, std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        pool.tasks.push_back(std::move(task));
    }
    pool.changed.notify_one();
}

std::size_t waiting_tasks(answer_pool& pool)
{
    std::lock_guard<std::mutex> hold(pool.lock);
    return pool.tasks.size();
}

void stop_pool(answer_pool& pool)
{
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        pool.stopping = true;
        pool.tasks.clear();
    }
    // Every sleeping thread has to wake and see `stopping`, or the joins below would never return.
    pool.changed.notify_all();
    for (std::thread& t : pool.threads)
        t.join();
    pool.threads.clear();
}
