// Per-statement release of the records made while a statement is read.
// Nothing of a statement is needed once its output is written: the
// variable table keeps its own copies of names, and the option settings
// and name lists keep their own strings.
#include "grammar/statement_memory.h"

#include "commands/name_list.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"

namespace {

// Whether the statement being read is kept, and the mark of the records
// made since the last one was released.
struct statement_state {
    bool keep = false;
    record_mark mark;
};

statement_state statement;

} // namespace

void reset_statement_memory()
{
    statement = statement_state();
}

void keep_statement()
{
    statement.keep = true;
}

void entry_done()
{
    // Nothing of a block entry outlives its writer: the block's own state
    // (marks, flags, counts) is kept by the writers.
    if (!statement.keep)
        release_records(statement.mark);
}

void statement_done()
{
    check_statement_end();
    empty_tmpvar();
    if (statement.keep) {
        statement.keep = false;
        statement.mark = records_now();
        return;
    }
    release_records(statement.mark);
}

void equations_held(bool as_words)
{
    if (as_words)
        release_records(statement.mark);
    statement.mark = records_now();
}
