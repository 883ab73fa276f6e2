// The state of a check and its reset, the places of what the scanner reads,
// and the words and helpers the rooms of the checks share. The checks
// themselves live in rooms by family (check_*.cpp).
#include "symbols/model_check.h"

#include <string>

#include "ground/findings.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_index.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

model_check_state checked;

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
    const auto& declared_at = checked.declarations.declared_at;
    std::size_t id = static_cast<std::size_t>(v.id);
    return id < declared_at.size() ? declared_at[id] : source_position{};
}

void mark_used(const var* v)
{
    auto& used = checked.declarations.used;
    std::size_t id = static_cast<std::size_t>(v->id);
    if (id >= used.size())
        used.resize(id + 1, 0);
    used[id] = 1;
}

bool is_used(const var& v)
{
    const auto& used = checked.declarations.used;
    std::size_t id = static_cast<std::size_t>(v.id);
    return id < used.size() && used[id] != 0;
}

static bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

char peek(const ahead_reader& r)
{
    if (r.ended)
        return '\0';
    return r.taken == 0 ? r.next : r.at[r.taken];
}

char take(ahead_reader& r)
{
    char c = peek(r);
    if (c == '\0')
        r.ended = true;
    else
        ++r.taken;
    return c;
}

void skip_blanks(ahead_reader& r)
{
    while (is_blank(peek(r)))
        take(r);
}

std::string take_name(ahead_reader& r)
{
    std::string s;
    while (is_name_char(peek(r)))
        s += take(r);
    return s;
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
    note_position(key, position_here(at));
}

void check_body::text_before(const void* key, const char* at, int back)
{
    source_position here = position_here(at);
    here.column = here.column > back ? here.column - back : 0;
    note_position(key, here);
}

void check_body::statement_at(const char* at, int length, text_ahead ahead)
{
    note_statement(position_here(at));
    checked.listed.clear();
    if (names_indexed)
        index_statement(statement_position());
    statement_begins(std::string_view(at, static_cast<std::size_t>(length)), ahead);
}

void check_body::statement_end()
{
    end_value_lines();
    checked.statement.block_open = false;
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
        names_in_short_lists();
    if (!names_indexed)
        return;
    if (open)
        indexed_names.model_items.push_back(current_position());
    else
        indexed_names.model_end = current_position();
}
