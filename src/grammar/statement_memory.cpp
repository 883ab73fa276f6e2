// Per-statement release of the records made while a statement is read.
// Nothing of a statement is needed once its output is written: the
// variable table keeps its own copies of names, and the option settings
// and name lists keep their own strings.
#include "grammar/statement_memory.h"

#include "commands/name_list.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"

namespace {

bool keep = false;
record_mark mark;

} // namespace

void reset_statement_memory()
{
    keep = false;
    mark = record_mark();
}

void keep_statement()
{
    keep = true;
}

void entry_done()
{
    // Nothing of a block entry outlives its writer: the block's own state
    // (marks, flags, counts) is kept by the writers.
    if (!keep)
        release_records(mark);
}

void statement_done()
{
    check_statement_end();
    empty_tmpvar();
    if (keep) {
        keep = false;
        mark = records_now();
        return;
    }
    release_records(mark);
}

void equations_held(bool as_words)
{
    if (as_words)
        release_records(mark);
    mark = records_now();
}
