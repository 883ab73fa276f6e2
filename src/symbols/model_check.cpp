// The state of a check and its reset, the places of what the scanner reads,
// and the words and helpers the rooms of the checks share. The checks
// themselves live in rooms by family (check_*.cpp).
#include "symbols/model_check.h"

#include <string>

#include "ground/findings.h"
#include "ground/token_records.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_index.h"
#include "symbols/var_table.h"

// Holds the state that the hook bodies share between calls: whether anything waits on later
// tokens, whether the parse has stopped, whether the model block is open, and the notes on
// declarations. Each token passes through check_body::token, which keeps its record if records are
// kept and hands it to token_met when a check waits on it or the token has checks of its own. Once
// past_stop is set, most hooks return early, and tokens then serve only the waits on names and
// glued numbers.
model_check_state checked;

// The two flags change together because the inline check_token tests only token_records.read for
// an ordinary token: with awaited set but read left false, the tokens waited for would never
// arrive here.
void check_body::await_tokens(bool awaited)
{
    checked.awaited = awaited;
    token_records.read = token_records.kept || awaited;
}

const char* kind_name(int endo_exo)
{
    switch (endo_exo) {
    case KIND_EXO: return "exogenous";
    case KIND_ENDO: return "endogenous";
    case KIND_RECUR: return "recursive";
    case KIND_PARAM: return "parameter";
    default: return "loop index";
    }
}

const char* article(int endo_exo)
{
    return endo_exo == KIND_ENDO || endo_exo == KIND_EXO ? "an " : "a ";
}

std::string quoted(std::string_view s)
{
    return "'" + std::string(s) + "'";
}

source_position position_of_entry(const var& v)
{
    // The id indexes the notes directly; an entry declared without a note lies past the end and
    // gets a default position.
    const auto& declared_at = checked.declarations.declared_at;
    std::size_t id = static_cast<std::size_t>(v.id);
    return id < declared_at.size() ? declared_at[id] : source_position{};
}

bool is_used(const var& v)
{
    const auto& used = checked.declarations.used;
    std::size_t id = static_cast<std::size_t>(v.id);
    return id < used.size() && used[id] != 0;
}

void start_check(const std::string& file, const int* lines, char* const* token_text)
{
    start_findings(file, lines, token_text);
}

void reset_model_check()
{
    checked = model_check_state();
}

void check_body::text_at(const void* key, const char* at)
{
    if (checked.past_stop)
        return;
    note_position(key, position_here(at));
}

void check_body::text_before(const void* key, const char* at, int back)
{
    if (checked.past_stop)
        return;
    source_position here = position_here(at);
    // The column stops at 0 instead of going negative: column 10 with back 4 gives 6, column 3
    // with back 5 gives 0.
    here.column = here.column > back ? here.column - back : 0;
    note_position(key, here);
}

void check_body::statement_at(const char* at, int length)
{
    if (checked.past_stop)
        return;
    note_statement(position_here(at));
    checked.listed.clear();
    if (names_indexed)
        index_statement(statement_position());
    // The offset passed is that of the first byte after the keyword.
    statement_begins(std::string_view(at, static_cast<std::size_t>(length)),
                     offset_of_text(at) + length);
}

void check_body::statement_end()
{
    end_value_lines();
    if (names_indexed)
        index_statement_end(current_position());
}

void check_body::model_item()
{
    if (names_indexed)
        indexed_names.model_items.push_back(current_position());
}

void check_body::model_block(bool open)
{
    checked.in_model = open;
    if (open)
        end_alike_in_list();
    if (!names_indexed)
        return;
    // This entry marks where the first item starts, and model_item then adds the end of each one,
    // so neighbouring entries bound an item.
    if (open)
        indexed_names.model_items.push_back(current_position());
    else
        indexed_names.model_end = current_position();
}

namespace {

// What waits on the tokens after it meets `record`, the token of `text`;
// a copied statement or a comment's opener may begin a wait.
[[gnu::noinline]] void token_met(const token_record& record, const char* text, bool joins)
{
    token_kind kind = record.kind;
    int length = record.length;
    std::string_view written(text, static_cast<std::size_t>(length));
    // Open waits meet the token before it can begin a wait of its own below, so a copied statement
    // is not taken for what follows itself.
    name_ahead_meets(record, written);
    glued_ahead_meets(record, written);
    if (!checked.past_stop) {
        keyword_ahead_meets(record, written);
        if (kind == TOKEN_COPIED) {
            if (joins)
                copied_goes_on(written, record.offset);
            else
                copied_begins(written, record.offset);
        } else if (kind == TOKEN_COMMENT && !joins) {
            copied_meets_comment(record.offset);
            comment_opens(written);
        }
    }
    // Worked out afresh after each token met here, since that token may have ended one wait and
    // begun another; once none is left, ordinary tokens skip this work.
    check_body::await_tokens(name_ahead_waits() || glued_ahead_waits() || checked.copied.head.open ||
                             keyword_ahead_waits());
}

} // namespace

void check_body::token(token_kind kind, const char* text, int length, bool joins)
{
    token_record record{offset_of_text(text), length, kind};
    if (token_records_kept() && !checked.past_stop)
        keep_token_record(record, joins);
    // Only a copied statement and a comment's opener begin what waits on
    // the tokens after them; every other token meets only what waits.
    if (checked.awaited || token_has_own_checks(kind, joins))
        token_met(record, text, joins);
}

void check_body::copied_line_end(const char* at)
{
    if (checked.past_stop)
        return;
    copied_goes_on("\n", offset_of_text(at));
}

void check_body::input_stops(token_kind kind, const char* text, int length, long long offset)
{
    // The offset comes from the caller rather than from offset_of_text, and the unfinished token
    // still meets the waits before input_end closes them.
    token_record record{offset, length, kind};
    std::string_view written(text, static_cast<std::size_t>(length));
    name_ahead_meets(record, written);
    glued_ahead_meets(record, written);
    input_end(false);
}

void check_body::input_end(bool in_comment)
{
    name_ahead_ends();
    glued_ahead_ends();
    copied_head_ends();
    if (in_comment)
        comment_unclosed();
}

bool check_body::awaits_tokens()
{
    // Keyword and copied-statement waits don't count, because token_met feeds them nothing once
    // the parse has stopped.
    return name_ahead_waits() || glued_ahead_waits();
}

void check_body::past_stop()
{
    checked.past_stop = true;
}
