// Numbers glued to names, leads and lags that run far, and those given to
// parameters.
#include <cstdint>
#include <string>

#include "ground/findings.h"
#include "ground/token_records.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

// Decides whether a number runs straight into a name in two steps: the number is only noted here,
// with the offset where it ends, and the token after it settles the matter in glued_ahead_meets.
// The pending number lives in checked.glued, so one waits at a time and a later one replaces it.
// The lead and lag checks need no such wait: they report at once and note the place in checked to
// hold back repeats.
void check_body::glued_number(const char* at, int length, bool exponent_letter)
{
    if (checked.past_stop)
        return;
    glued_ahead& g = checked.glued;
    g.open = true;
    g.number.assign(at, static_cast<std::size_t>(length));
    g.at = position_here(at);
    g.number_end = offset_of_text(at) + length;
    g.seen_end = scanned.bytes_read;
    g.exponent_letter = exponent_letter;
    check_body::await_tokens(true);
}

// The token after a glued number begins with the name glued to it, as far
// as the scanner had read when it met the number.
void glued_ahead_meets(const token_record& record, std::string_view text)
{
    glued_ahead& g = checked.glued;
    if (!g.open)
        return;
    g.open = false;
    // A one-character number at offset 10 gives number_end 11, so only a token starting at 11
    // touches it. The second test keeps the difference below positive before it becomes unsigned.
    if (record.offset != g.number_end || record.offset >= g.seen_end)
        return;
    std::size_t seen = static_cast<std::size_t>(g.seen_end - record.offset);
    std::size_t length = 0;
    while (length < text.size() && length < seen && is_name_char(text[length]))
        ++length;
    // 1.5e and 2e+1x: an exponent letter left without its digits.
    if (length == 0 || (g.exponent_letter && length == 1))
        return;
    std::string written = g.number + std::string(text.substr(0, length));
    add_finding(g.at, false,
                quoted(written) + " is a number glued to a name: nothing multiplies them, and "
                                  "GAUSS reads " + quoted(written) + " as one word");
}

bool glued_ahead_waits()
{
    return checked.glued.open;
}

void glued_ahead_ends()
{
    checked.glued.open = false;
}

void check_body::lead_lag(int lead, source_position at)
{
    if (at.line == 0)
        at = current_position();
    // The line fills the high 32 bits and the column the low ones, so each place has its own key.
    std::uint64_t place = static_cast<std::uint64_t>(static_cast<std::uint32_t>(at.line)) << 32 |
                          static_cast<std::uint32_t>(at.column);
    if (!checked.far_leads.insert(place).second)
        return;
    // Widened before negating, since the lowest int has no positive counterpart in int.
    long long periods = lead < 0 ? -static_cast<long long>(lead) : lead;
    add_finding(at, false,
                std::string(lead < 0 ? "a lag" : "a lead") + " of " + std::to_string(periods) +
                    " periods, beyond " + std::to_string(check_lead_limit) +
                    ": the program holds that many rows for it");
}

void check_body::parameter_lead()
{
    name_marks& marks = checked.names;
    source_position at = marks.last_parameter_at;
    // Only the latest reported place is kept, which is enough to drop back-to-back repeats.
    if (marks.last_parameter == nullptr ||
        (at.line == marks.parameter_lead_reported.line &&
         at.column == marks.parameter_lead_reported.column))
        return;
    marks.parameter_lead_reported = at;
    add_finding(at, false,
                "parameter " + quoted(marks.last_parameter->name) +
                    " takes no lead or lag: the program writes it without the one given here");
}
