// The names read in blocks: undeclared names, names with a lead that are
// copied as calls, names defined on '#' lines (and those that take a name
// of the generated program), loop indices, and the uses of declared names.
#include <string>
#include <unordered_set>

#include "ground/findings.h"
#include "ground/program_names.h"
#include "ground/token_records.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_index.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

bool check_body::is_gauss_function(std::string_view name)
{
    static const std::unordered_set<std::string_view> functions = {
        "abs",  "arccos", "arcsin", "arctan", "atan",  "ceil",  "cdfn", "cdfnc", "cos",
        "cosh", "exp",    "eye",    "floor",  "gamma", "int",   "ln",   "lnfact", "log",
        "ones", "pdfn",   "rndn",   "rndu",   "round", "sin",   "sinh", "sqrt",  "tan",
        "tanh", "trunc",  "zeros",
    };
    return functions.count(name) != 0;
}

bool check_body::is_gauss_constant(std::string_view name)
{
    return name == "pi";
}

namespace {

// What the tokens after the name showed it to be: a name as it stands, the
// base of an indexed name, a function called, a call copied with what
// looks like a lead, a name defined on a '#' line; or the parser stopped
// at it, and nothing copies it.
enum name_outcome { AS_IT_STANDS, NO_NAME, CALLED, CALL_WITH_LEAD, DEFINED_HERE, PARSE_STOPS };

// The finding about an undeclared name (a loop head's index, a name the
// parser stopped at) is taken back while it is the last finding about an
// undeclared name and the last finding of all, `findings` of them. Once
// taken back, it is no longer the last one.
void take_back_unknown(std::string_view name, std::size_t findings)
{
    name_marks& marks = checked.names;
    if (marks.last_unknown == no_finding || marks.last_unknown + 1 != findings ||
        marks.last_unknown_name != name)
        return;
    withdraw_finding(marks.last_unknown);
    marks.last_unknown = no_finding;
    marks.last_unknown_name.clear();
}

void decide(name_ahead& a, name_outcome outcome)
{
    name_marks& marks = checked.names;
    a.stage = name_ahead::CLOSED;
    bool stands = outcome == AS_IT_STANDS && !a.local;
    switch (outcome) {
    case AS_IT_STANDS:
        // '#' definitions hold in the model's procedures, not in value
        // lines.
        if (a.local)
            break;
        marks.last_unknown = finding_count();
        marks.last_unknown_name = a.written;
        add_finding(a.at, false,
                    quoted(a.written) + std::string(finding_not_declared) +
                        "; it is copied into the program as it stands");
        break;
    case NO_NAME:
        if (a.entry != no_finding)
            indexed_names.names.erase(indexed_names.names.begin() +
                                      static_cast<std::ptrdiff_t>(a.entry));
        break;
    case CALLED:
        if (a.entry != no_finding)
            indexed_names.names[a.entry].role = NAME_FUNCTION;
        break;
    case CALL_WITH_LEAD: {
        std::string name = a.written.substr(0, a.written.find('('));
        if (a.local)
            add_finding(a.at, false,
                        quoted(a.written) + ": a name defined on a '#' line takes no lead or lag; "
                                            "it is copied into the program as a call");
        else
            add_finding(a.at, false,
                        quoted(name) + std::string(finding_not_declared) + ": " + quoted(a.written) +
                            " is copied into the program as a call, and its lead or lag is in "
                            "no incidence");
        break;
    }
    case DEFINED_HERE:
        marks.locals.insert(a.key);
        if (a.entry != no_finding)
            indexed_names.names[a.entry].role = NAME_LOCAL;
        // The line becomes an assignment in the model's procedures.
        if (is_program_name(a.key))
            add_finding(a.at, false,
                        quoted(a.written) + ", defined on a '#' line, has a name that the "
                                            "generated program uses for itself: in the model's "
                                            "procedures it overwrites the program's own " +
                            quoted(a.written));
        break;
    case PARSE_STOPS:
        break;
    }
    // A loop head was reduced while the name waited: its index's finding
    // is taken back as it would have been with this name's finding, if it
    // has one, already made.
    if (a.loop_index.empty())
        return;
    if (stands) {
        if (a.written == a.loop_index)
            take_back_unknown(a.loop_index, finding_count());
    } else if (outcome != CALL_WITH_LEAD) {
        take_back_unknown(a.loop_index, a.findings_at_loop_index);
    }
}

bool is_sign(std::string_view text)
{
    return text == "+" || text == "-";
}

bool all_digits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

void check_body::unknown_name(std::string_view name, const char* at, bool pound_line)
{
    if (checked.past_stop)
        return;
    name_marks& marks = checked.names;
    source_position here = position_here(at);
    note_position(name.data(), here);
    // GAUSS's own constant.
    std::string key = name_folded(name);
    if (is_gauss_constant(key))
        return;
    // steady; in an initval block: its 'end;' is missing.
    if (keyword_in_open_block(name, at)) {
        if (names_indexed)
            index_name(here, static_cast<int>(name.size()), 0, NAME_UNDECLARED);
        return;
    }
    // Its finding waits on the tokens after it; its entry in the index of
    // names is made now, in the order the names are read, and changed then.
    name_ahead& a = marks.ahead;
    a.stage = name_ahead::AFTER_NAME;
    a.key = std::move(key);
    a.written.assign(name.data(), name.size());
    a.at = here;
    a.local = checked.in_model && marks.locals.count(a.key) != 0;
    a.pound_line = pound_line;
    a.seen_end = scanned.bytes_read;
    a.last_end = offset_of_text(at) + static_cast<long long>(name.size());
    a.entry = no_finding;
    a.loop_index.clear();
    if (names_indexed) {
        a.entry = indexed_names.names.size();
        index_name(here, static_cast<int>(name.size()), 0,
                   a.local ? NAME_LOCAL_USED : NAME_UNDECLARED);
    }
    check_body::await_tokens(true);
}

// The tokens after an undeclared name are looked at up to what the scanner
// had read when it met the name, on the name's line, with no comment
// between them: a lead or lag is '(' and a number or loop index, with a
// sign or none, and ')'.
void name_ahead_meets(const token_record& record, std::string_view text)
{
    name_ahead& a = checked.names.ahead;
    if (a.stage == name_ahead::CLOSED)
        return;
    bool next_to_last = record.offset == a.last_end;
    bool apart = scanned.line_start > a.last_end || record.kind == TOKEN_COMMENT;
    bool seen = !apart && record.offset + record.length <= a.seen_end;
    a.last_end = record.offset + record.length;
    switch (a.stage) {
    case name_ahead::AFTER_NAME:
        if (apart || record.offset >= a.seen_end) {
            decide(a, AS_IT_STANDS);
        } else if (text == "$") {
            decide(a, NO_NAME);
        } else if (text == "(" && check_body::is_gauss_function(a.key)) {
            decide(a, CALLED);
        } else if (text == "(") {
            a.written += '(';
            a.stage = name_ahead::AFTER_OPEN;
        } else if (a.pound_line && text == "=") {
            a.stage = name_ahead::AFTER_EQUALS;
        } else {
            decide(a, AS_IT_STANDS);
        }
        break;
    case name_ahead::AFTER_EQUALS:
        // '==' compares.
        decide(a, next_to_last && seen && text[0] == '=' ? AS_IT_STANDS : DEFINED_HERE);
        break;
    case name_ahead::AFTER_OPEN:
    case name_ahead::AFTER_SIGN: {
        bool open = a.stage == name_ahead::AFTER_OPEN;
        // A '-' written next to the digits is the number's: -1 is one token.
        std::string_view digits =
            open && record.kind == TOKEN_NUMBER && text[0] == '-' ? text.substr(1) : text;
        if (!seen) {
            decide(a, CALLED);
        } else if (open && record.kind == TOKEN_OPERATOR && is_sign(text)) {
            a.written += text;
            a.stage = name_ahead::AFTER_SIGN;
        } else if (record.kind == TOKEN_INDEX ||
                   (record.kind == TOKEN_NUMBER && all_digits(digits))) {
            a.written += text;
            a.stage = name_ahead::AFTER_INSIDE;
        } else {
            decide(a, CALLED);
        }
        break;
    }
    case name_ahead::AFTER_INSIDE:
        if (seen && text == ")") {
            a.written += ')';
            decide(a, CALL_WITH_LEAD);
        } else {
            decide(a, CALLED);
        }
        break;
    case name_ahead::CLOSED:
        break;
    }
}

bool name_ahead_waits()
{
    return checked.names.ahead.stage != name_ahead::CLOSED;
}

void name_ahead_ends()
{
    name_ahead& a = checked.names.ahead;
    if (a.stage == name_ahead::AFTER_NAME)
        decide(a, AS_IT_STANDS);
    else if (a.stage == name_ahead::AFTER_EQUALS)
        decide(a, DEFINED_HERE);
    else if (a.stage != name_ahead::CLOSED)
        decide(a, CALLED);
}

void withdraw_unknown(std::string_view name)
{
    take_back_unknown(name, finding_count());
}

void name_ahead_stops(std::string_view name)
{
    name_ahead& a = checked.names.ahead;
    if (a.stage != name_ahead::CLOSED && a.written == name)
        decide(a, PARSE_STOPS);
}

void check_body::loop_index(std::string_view name)
{
    name_ahead& a = checked.names.ahead;
    if (names_indexed)
        index_loop_head(position_of(name.data()), static_cast<int>(name.size()));
    if (a.stage == name_ahead::CLOSED) {
        take_back_unknown(name, finding_count());
        return;
    }
    // The name after the head waits on the tokens after it, and with it
    // whether the index's finding is the last one.
    a.loop_index = std::string(name);
    a.findings_at_loop_index = finding_count();
}

void check_body::use(const var* v, const char* at)
{
    if (checked.past_stop)
        return;
    if (checked.in_model || v->endo_exo == KIND_PARAM)
        mark_used(v->id);
    if (checked.values.open)
        note_value_use(*v, at);
    if (v->endo_exo == KIND_PARAM) {
        checked.names.last_parameter = v;
        checked.names.last_parameter_at = position_here(at);
    }
    if (names_indexed)
        index_name(position_here(at), static_cast<int>(v->name.size()), v->endo_exo, NAME_USED);
}

void check_body::indexed_use(const var* v, const char* base)
{
    if (checked.past_stop)
        return;
    if (checked.in_model || v->endo_exo == KIND_PARAM)
        mark_used(v->id);
    if (!names_indexed)
        return;
    index_built(v->id);
    // An inner loop's passes reach the entry of an enclosing loop's pass
    // again and again from the same base, one after the other.
    auto [last, first_time] = checked.names.built_last.try_emplace(base, v->id);
    if (!first_time && last->second == v->id)
        return;
    last->second = v->id;
    source_position at = position_of(base);
    if (at.line > 0)
        index_name(at, static_cast<int>(std::string_view(base).size()), v->endo_exo, NAME_BUILT,
                   v->id);
}

void check_body::index_use(std::string_view name, const char* at)
{
    if (checked.past_stop)
        return;
    source_position here = position_here(at);
    note_position(name.data(), here);
    if (names_indexed)
        index_name(here, static_cast<int>(name.size()), KIND_INDEX, NAME_INDEX_USED);
}
