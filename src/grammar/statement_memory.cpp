// Per-statement release of the records made while a statement is read.
// Nothing of a statement is needed once its output is written: the
// variable table keeps its own copies of names, and the option settings
// and name lists keep their own strings.
#include "grammar/statement_memory.h"

#include <cstddef>

#include "commands/name_list.h"
#include "loops/loop.h"
#include "symbols/pool.h"
#include "symbols/queue.h"
#include "values/shocks.h"

namespace {

bool keep = false;
text_mark texts;
std::size_t tokens = 0;
std::size_t queues = 0;
std::size_t loops = 0;
std::size_t period_entries = 0;

} // namespace

void keep_statement()
{
    keep = true;
}

static void release_statement()
{
    release_texts(texts);
    release_tokens(tokens);
    release_queues(queues);
    release_loops(loops);
    release_periods(period_entries);
}

void entry_done()
{
    // Nothing of a block entry outlives its writer: the block's own state
    // (marks, flags, counts) is kept by the writers.
    if (!keep)
        release_statement();
}

void statement_done()
{
    empty_tmpvar();
    if (keep) {
        keep = false;
        texts = texts_now();
        tokens = tokens_now();
        queues = queues_now();
        loops = loops_now();
        period_entries = periods_now();
        return;
    }
    release_statement();
}
