// Threads that answer the client's requests from finished checks, so that
// an answer that takes long (the outline of a large model) holds up neither
// the loop nor the other answers.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct answer_pool {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    bool stopping = false;
};

void start_pool(answer_pool& pool, std::size_t threads);
void submit(answer_pool& pool, std::function<void()> task);
// The tasks that wait for a thread.
std::size_t waiting_tasks(answer_pool& pool);
// Lets the running tasks end, drops the others and ends the threads.
void stop_pool(answer_pool& pool);
