// The loop's queue and the reader of the client's messages.
#include "lsp/events.h"

#include <chrono>

#include "lsp/framing.h"
#include "lsp/streams.h"

// Steady, so a change of the system's time does not move a deadline; values compare only with
// others from this function.
double clock_now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Unlike post_message this never waits for room, so a full queue cannot hold up its caller. It
// wakes all waiters because the loop and the reader share one condition.
void post(event_queue& queue, event e)
{
    {
        std::lock_guard<std::mutex> hold(queue.lock);
        queue.held += e.size;
        queue.events.push_back(std::move(e));
    }
    queue.changed.notify_all();
}

bool next_event(event_queue& queue, event& e, double until)
{
    std::unique_lock<std::mutex> hold(queue.lock);
    while (queue.events.empty()) {
        if (until < 0) {
            queue.changed.wait(hold);
            continue;
        }
        // Worked out anew after each wake, since a wake may be spurious or meant for the reader.
        // The deadline counts only while the queue is empty: a waiting event is taken even when
        // `until` has passed.
        double left = until - clock_now();
        if (left <= 0)
            return false;
        queue.changed.wait_for(hold, std::chrono::duration<double>(left));
    }
    e = std::move(queue.events.front());
    queue.events.pop_front();
    queue.held -= e.size;
    hold.unlock();
    // The reader may wait for room.
    queue.changed.notify_all();
    return true;
}

namespace {

void post_message(event_queue& queue, event e)
{
    std::unique_lock<std::mutex> hold(queue.lock);
    // The bytes held are tested before this message is added, so the limit can be overshot by one
    // message: at 60 MiB held, one of 10 MiB still goes in, and the next waits.
    queue.changed.wait(hold, [&] { return queue.held < message_bytes_limit || queue.events.empty(); });
    queue.held += e.size;
    queue.events.push_back(std::move(e));
    hold.unlock();
    queue.changed.notify_all();
}

} // namespace

void read_client(std::shared_ptr<event_queue> queue, int fd)
{
    frame_reader reader;
    std::string block(std::size_t(1) << 16, '\0');
    std::string body;
    for (;;) {
        std::size_t n = read_stream(fd, block.data(), block.size());
        if (n == 0)
            break;
        frame_feed(reader, block.data(), n);
        for (;;) {
            frame_status status = frame_next(reader, body);
            if (status == frame_status::incomplete)
                break;
            event e;
            if (status == frame_status::bad_header) {
                e.kind = event_kind::bad_header;
            } else {
                e.size = body.size();
                e.message = read_message(body);
            }
            post_message(*queue, std::move(e));
        }
        // clear() alone would keep a large message's room while the next read blocks.
        body.clear();
        body.shrink_to_fit();
    }
    event end;
    end.kind = event_kind::input_closed;
    // Queued behind the messages already read, so the loop takes those first.
    post(*queue, std::move(end));
}
