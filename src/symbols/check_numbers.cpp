// Numbers glued to names, leads and lags that run far, and those given to
// parameters.
#include <cstdint>
#include <string>

#include "ground/findings.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/var_table.h"

void check_body::glued_number(const char* at, int length, text_ahead ahead, bool exponent_letter)
{
    ahead_reader r{ahead.next, ahead.at};
    std::string name = take_name(r);
    // 1.5e and 2e+1x: an exponent letter left without its digits.
    if (name.empty() || (exponent_letter && name.size() == 1))
        return;
    std::string written = std::string(at, static_cast<std::size_t>(length)) + name;
    add_finding(position_here(at), false,
                quoted(written) + " is a number glued to a name: nothing multiplies them, and "
                                  "GAUSS reads " + quoted(written) + " as one word");
}

void check_body::lead_lag(int lead, source_position at)
{
    if (at.line == 0)
        at = current_position();
    std::uint64_t place = static_cast<std::uint64_t>(static_cast<std::uint32_t>(at.line)) << 32 |
                          static_cast<std::uint32_t>(at.column);
    if (!checked.far_leads.insert(place).second)
        return;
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
    if (marks.last_parameter == nullptr ||
        (at.line == marks.parameter_lead_reported.line &&
         at.column == marks.parameter_lead_reported.column))
        return;
    marks.parameter_lead_reported = at;
    add_finding(at, false,
                "parameter " + quoted(marks.last_parameter->name) +
                    " takes no lead or lag: the program writes it without the one given here");
}
