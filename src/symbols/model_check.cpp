// Marks kept by entry number while the file is read, and the checks over
// the table once it has been read. The table is read through its interface
// only; the declarations are noted by the grammar before they enter it.
#include "symbols/model_check.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "ground/findings.h"
#include "symbols/name_index.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

namespace {

// Per entry, by its number in declaration order.
std::vector<source_position> declared_at;
std::vector<char> used;

// The place of the name range being declared, and how many of its names
// are still to come.
source_position range_at;
long long range_members_left = 0;

bool in_model = false;
bool solution_wanted = false;

// The order of the statements: the first value block and its kind, the
// first block of deterministic shocks, whether an initval block and a
// periods statement have been read.
const char* first_value_block = nullptr;
int first_value_block_line = 0;
int shocks_line = 0;
bool initval_read = false;
bool periods_read = false;

// Names defined on '#' lines, folded to lower case.
std::unordered_set<std::string> locals;
// The finding about the last undeclared name, while it is the last one.
std::size_t last_unknown = static_cast<std::size_t>(-1);
std::string last_unknown_name;

// The places of leads and lags already reported: a loop resolves one
// written lead once per pass.
std::unordered_set<std::uint64_t> far_leads;

// The entries that the base of an indexed name at its place has reached,
// for the index of names.
struct built_use {
    int line;
    int column;
    int entry;
    bool operator==(const built_use& o) const
    {
        return line == o.line && column == o.column && entry == o.entry;
    }
};
struct built_use_hash {
    std::size_t operator()(const built_use& u) const
    {
        std::uint64_t h = static_cast<std::uint32_t>(u.line);
        h = h * 0x9e3779b97f4a7c15ull + static_cast<std::uint32_t>(u.column);
        h = h * 0x9e3779b97f4a7c15ull + static_cast<std::uint32_t>(u.entry);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};
std::unordered_set<built_use, built_use_hash> built_seen;

// The names of the command's name list being read.
std::vector<const char*> listed;

// The copied statement being read: whether its first '=' has been passed,
// whether a string is open, the word under way; and the names written after
// an '=' of any copied statement, folded to lower case.
bool copied_after_equals = false;
bool copied_in_string = false;
std::string copied_word;
source_position copied_word_at;
std::unordered_set<std::string> copied_uses;

// A copied statement that begins name = ..., while it is read, for the
// index of names: the name's place and length, and the value after the '='.
bool assignment_open = false;
source_position assignment_at;
int assignment_length = 0;
std::string assignment_value;
// Longer values are not kept.
constexpr std::size_t assignment_value_limit = 200;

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

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Reading the bytes ahead of a match one by one, up to the end of the
// buffer: `taken` of them are read.
struct ahead_reader {
    text_ahead ahead;
    std::size_t taken = 0;
    bool ended = false;
};

char peek(const ahead_reader& r)
{
    if (r.ended)
        return '\0';
    return r.taken == 0 ? r.ahead.next : r.ahead.at[r.taken];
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

// The name characters ahead, taken.
std::string take_name(ahead_reader& r)
{
    std::string s;
    while (is_name_char(peek(r)))
        s += take(r);
    return s;
}

void set_mark(std::vector<char>& marks, const var* v)
{
    std::size_t id = static_cast<std::size_t>(v->id);
    if (id >= marks.size())
        marks.resize(id + 1, 0);
    marks[id] = 1;
}

bool has_mark(const std::vector<char>& marks, const var& v)
{
    std::size_t id = static_cast<std::size_t>(v.id);
    return id < marks.size() && marks[id] != 0;
}

source_position position_of_entry(const var& v)
{
    std::size_t id = static_cast<std::size_t>(v.id);
    return id < declared_at.size() ? declared_at[id] : source_position{};
}

std::string quoted(std::string_view s)
{
    return "'" + std::string(s) + "'";
}

// The statements of the model language, which a copied word may miss.
constexpr std::string_view statement_keywords[] = {
    "_longnames", "endval",  "initval",  "model",     "periods",   "shocks",
    "mshocks",    "var",     "varexo",   "varrecur",  "parameters", "kor2vec",
    "kor2gau",    "rplot",   "steady",   "stoch_simul", "resol",   "disp_dr",
    "disp_moments", "irf",   "d_corr",   "simul",     "dsample",   "check",
    "optim_weights", "osr_params", "osr", "calib_var", "calib",    "korvtype",
    "korvsave",   "sigma_e",
};

// Whether `a` and `b` differ by one byte added, dropped or changed, or by
// two adjacent bytes swapped.
bool one_edit_apart(std::string_view a, std::string_view b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1 || a == b)
        return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (a.size() < b.size())
        return a.substr(i) == b.substr(i + 1);
    if (a.substr(i + 1) == b.substr(i + 1))
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.substr(i + 2) == b.substr(i + 2);
}

// The words that a copied statement may begin with although they miss a
// keyword by one letter: the ones the scanner copies on purpose and GAUSS's
// own statements.
bool is_gauss_word(std::string_view word)
{
    for (std::string_view w : {"initvalf", "sigma_e_", "plot"})
        if (word == w)
            return true;
    return false;
}

// The end of a word of copied text: after the statement's first '=', a name
// there is a use.
void end_copied_word()
{
    if (!copied_word.empty() && !(copied_word[0] >= '0' && copied_word[0] <= '9')) {
        if (copied_after_equals)
            copied_uses.insert(name_folded(copied_word));
        if (names_indexed)
            index_name(copied_word_at, static_cast<int>(copied_word.size()), 0, NAME_COPIED);
    }
    copied_word.clear();
}

// The end of a copied assignment: its value is indexed when there is one
// and it holds no second '='.
void end_assignment()
{
    if (!assignment_open)
        return;
    assignment_open = false;
    std::size_t first = assignment_value.find_first_not_of(" \t\r");
    std::size_t last = assignment_value.find_last_not_of(" \t\r");
    if (first == std::string::npos || assignment_value.size() > assignment_value_limit ||
        assignment_value.find('=') != std::string::npos)
        return;
    index_assignment(assignment_at, assignment_length,
                     assignment_value.substr(first, last - first + 1));
}

} // namespace

std::string_view check_body::near_keyword(std::string_view word)
{
    std::string w = name_folded(word);
    if (is_gauss_word(w))
        return {};
    // The keywords of three letters (var, irf, osr) are one letter from
    // GAUSS's if, or and the like, and from short names of its programs.
    for (std::string_view keyword : statement_keywords)
        if (keyword.size() >= 5 && one_edit_apart(w, keyword))
            return keyword;
    return {};
}

bool check_body::is_statement_keyword(std::string_view word)
{
    std::string w = name_folded(word);
    for (std::string_view keyword : statement_keywords)
        if (w == keyword)
            return true;
    return false;
}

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

void start_check(const std::string& file, const int* lines, char* const* token_text)
{
    start_findings(file, lines, token_text);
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

void check_body::statement_at(const char* at)
{
    note_statement(position_here(at));
    listed.clear();
    if (names_indexed)
        index_statement(statement_position());
}

void check_body::statement_end()
{
    if (names_indexed)
        index_statement_end(current_position());
}

void check_body::model_item()
{
    if (names_indexed)
        indexed_names.model_items.push_back(current_position());
}

void check_body::declaration(std::string_view name, int endo_exo)
{
    // The entry's id is the next one.
    int id = var_nbr;
    if (endo_exo == KIND_INDEX)
        return;
    bool in_range = range_members_left > 0;
    source_position at = in_range ? range_at : position_of(name.data());
    if (in_range)
        --range_members_left;
    std::size_t index = static_cast<std::size_t>(id);
    if (index >= declared_at.size())
        declared_at.resize(index + 1);
    declared_at[index] = at;
    if (names_indexed && !in_range)
        index_name(at, static_cast<int>(name.size()), endo_exo, NAME_DECLARED, id);
    const var* earlier = var_search(name);
    if (earlier != nullptr && earlier->endo_exo != KIND_INDEX)
        add_finding(at, false,
                    quoted(name) + " is declared twice: as " + kind_name(earlier->endo_exo) +
                        " on line " + std::to_string(position_of_entry(*earlier).line) +
                        " and as " + kind_name(endo_exo) + " here");
    if (!in_range && is_statement_keyword(name))
        add_finding(at, false,
                    quoted(name) + " is a statement keyword, declared here as " +
                        article(endo_exo) + kind_name(endo_exo) +
                        " name with the names after it" + std::string(finding_semicolon_missing));
}

void check_body::range(std::string_view name1, std::string_view name2, const name_range& range,
                       int endo_exo)
{
    std::string_view stem = range.stem;
    int first = range.first;
    int last = range.last;
    range_at = position_of(name1.data());
    if (names_indexed)
        indexed_names.ranges.push_back({range_at, static_cast<int>(name1.size()),
                                        position_of(name2.data()), static_cast<int>(name2.size()),
                                        static_cast<int>(stem.size()), first, last, endo_exo,
                                        var_nbr});
    range_members_left = static_cast<long long>(last) - first + 1;
    std::string from = std::string(stem) + std::to_string(first);
    std::string to = std::string(stem) + std::to_string(last);
    if (from == name1 && to == name2)
        return;
    add_finding(range_at, false,
                "the name range '" + std::string(name1) + "-" + std::string(name2) + "' declares " +
                    std::to_string(range_members_left) + " names '" + from + "' to '" + to +
                    "' by their common part '" + std::string(stem) + "'");
}

void reset_model_check()
{
    std::vector<source_position>().swap(declared_at);
    std::vector<char>().swap(used);
    range_at = source_position();
    range_members_left = 0;
    in_model = false;
    solution_wanted = false;
    first_value_block = nullptr;
    first_value_block_line = 0;
    shocks_line = 0;
    initval_read = false;
    periods_read = false;
    std::unordered_set<std::string>().swap(locals);
    last_unknown = static_cast<std::size_t>(-1);
    std::string().swap(last_unknown_name);
    std::unordered_set<std::uint64_t>().swap(far_leads);
    decltype(built_seen)().swap(built_seen);
    std::vector<const char*>().swap(listed);
    copied_after_equals = false;
    copied_in_string = false;
    std::string().swap(copied_word);
    copied_word_at = source_position();
    std::unordered_set<std::string>().swap(copied_uses);
    assignment_open = false;
    assignment_at = source_position();
    assignment_length = 0;
    std::string().swap(assignment_value);
}

void check_body::unknown_name(std::string_view name, const char* at, text_ahead ahead,
                              bool pound_line)
{
    source_position here = position_here(at);
    note_position(name.data(), here);
    ahead_reader r{ahead};
    skip_blanks(r);
    char next = peek(r);
    // The base of an indexed name; GAUSS's own constant.
    std::string key = name_folded(name);
    if (next == '$' || is_gauss_constant(key))
        return;
    bool local = in_model && locals.count(key) != 0;
    int length = static_cast<int>(name.size());
    if (next == '(') {
        // A call, unless what is in the parentheses is a lead or lag: a
        // number or a loop index, with a sign or none, after a name that
        // is none of GAUSS's functions.
        auto called = [&] {
            if (names_indexed)
                index_name(here, length, 0, NAME_FUNCTION);
        };
        if (is_gauss_function(key))
            return called();
        std::string written(name);
        written += take(r);
        skip_blanks(r);
        if (peek(r) == '+' || peek(r) == '-') {
            written += take(r);
            skip_blanks(r);
        }
        std::string inside = take_name(r);
        written += inside;
        skip_blanks(r);
        if (inside.empty() || take(r) != ')')
            return called();
        bool number = inside.find_first_not_of("0123456789") == std::string::npos;
        const var* index = number ? nullptr : var_search(inside);
        if (!number && (index == nullptr || index->endo_exo != KIND_INDEX))
            return called();
        written += ')';
        if (names_indexed)
            index_name(here, length, 0, local ? NAME_LOCAL_USED : NAME_UNDECLARED);
        if (local)
            add_finding(here, false,
                        quoted(written) + ": a name defined on a '#' line takes no lead or lag; "
                                          "it is copied into the program as a call");
        else
            add_finding(here, false,
                        quoted(name) + std::string(finding_not_declared) + ": " + quoted(written) +
                            " is copied into the program as a call, and its lead or lag is "
                            "in no incidence");
        return;
    }
    if (pound_line && next == '=') {
        take(r);
        if (peek(r) != '=') {
            locals.insert(key);
            if (names_indexed)
                index_name(here, length, 0, NAME_LOCAL);
            return;
        }
    }
    if (names_indexed)
        index_name(here, length, 0, local ? NAME_LOCAL_USED : NAME_UNDECLARED);
    // '#' definitions hold in the model's procedures, not in value lines.
    if (local)
        return;
    last_unknown = finding_count();
    last_unknown_name = std::string(name);
    add_finding(here, false,
                quoted(name) + std::string(finding_not_declared) +
                    "; it is copied into the program as it stands");
}

void check_body::glued_number(const char* at, int length, text_ahead ahead, bool exponent_letter)
{
    ahead_reader r{ahead};
    std::string name = take_name(r);
    // 1.5e and 2e+1x: an exponent letter left without its digits.
    if (name.empty() || (exponent_letter && name.size() == 1))
        return;
    std::string written = std::string(at, static_cast<std::size_t>(length)) + name;
    add_finding(position_here(at), false,
                quoted(written) + " is a number glued to a name: nothing multiplies them, and "
                                  "GAUSS reads " + quoted(written) + " as one word");
}

void check_body::copied_statement(const char* at, int length, text_ahead ahead)
{
    end_assignment();
    copied_after_equals = false;
    copied_in_string = false;
    copied_word.clear();
    copied_text(at, length);

    std::string_view begun(at, static_cast<std::size_t>(length));
    if (begun.empty() || !is_name_char(begun[0]) || (begun[0] >= '0' && begun[0] <= '9'))
        return;
    ahead_reader r{ahead};
    std::string word = std::string(begun) + take_name(r);
    skip_blanks(r);
    // What lies past the buffer's end is not known: no finding then.
    char next = peek(r);
    if (next == '\0')
        return;
    source_position here = position_here(at);
    if (name_folded(word) == "end" && next == ';') {
        add_finding(here, false,
                    "'end;' here closes no block: copied as GAUSS text, it ends the program "
                    "before the statements after it");
        return;
    }
    // An assignment names a GAUSS variable.
    if (next == '=') {
        if (names_indexed) {
            assignment_open = true;
            assignment_at = here;
            assignment_length = static_cast<int>(word.size());
            assignment_value.clear();
        }
        return;
    }
    std::string_view keyword = near_keyword(word);
    if (!keyword.empty())
        add_finding(here, false,
                    quoted(word) + std::string(finding_not_a_statement) +
                        ", so the statement is copied into the program as GAUSS text: is " +
                        quoted(keyword) + " meant?");
}

void check_body::copied_text(const char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        char c = text[i];
        if (assignment_open) {
            if (c == ';' || c == '\n')
                end_assignment();
            else if (copied_after_equals && assignment_value.size() <= assignment_value_limit)
                assignment_value += c;
        }
        if (copied_in_string) {
            copied_in_string = c != '"';
            continue;
        }
        if (is_name_char(c)) {
            if (copied_word.empty() && names_indexed)
                copied_word_at = position_here(text + i);
            copied_word += c;
            continue;
        }
        end_copied_word();
        if (c == '"')
            copied_in_string = true;
        else if (c == '=')
            copied_after_equals = true;
    }
}

void check_body::lead_lag(int lead, source_position at)
{
    if (at.line == 0)
        at = current_position();
    std::uint64_t place = static_cast<std::uint64_t>(static_cast<std::uint32_t>(at.line)) << 32 |
                          static_cast<std::uint32_t>(at.column);
    if (!far_leads.insert(place).second)
        return;
    long long periods = lead < 0 ? -static_cast<long long>(lead) : lead;
    add_finding(at, false,
                std::string(lead < 0 ? "a lag" : "a lead") + " of " + std::to_string(periods) +
                    " periods, beyond " + std::to_string(check_lead_limit) +
                    ": the program holds that many rows for it");
}

void check_body::loop_index(std::string_view name)
{
    if (names_indexed)
        index_loop_head(position_of(name.data()), static_cast<int>(name.size()));
    if (last_unknown + 1 == finding_count() && last_unknown_name == name)
        withdraw_finding(last_unknown);
}

void check_body::use(const var* v, const char* at)
{
    if (in_model || v->endo_exo == KIND_PARAM)
        set_mark(used, v);
    if (names_indexed)
        index_name(position_here(at), static_cast<int>(v->name.size()), v->endo_exo, NAME_USED);
}

void check_body::indexed_use(const var* v, const char* base)
{
    if (in_model || v->endo_exo == KIND_PARAM)
        set_mark(used, v);
    if (!names_indexed)
        return;
    index_built(v->id);
    // Each pass of a loop reaches an entry again from the same base.
    source_position at = position_of(base);
    if (at.line > 0 && built_seen.insert({at.line, at.column, v->id}).second)
        index_name(at, static_cast<int>(std::string_view(base).size()), v->endo_exo, NAME_BUILT,
                   v->id);
}

void check_body::index_use(std::string_view name, const char* at)
{
    source_position here = position_here(at);
    note_position(name.data(), here);
    if (names_indexed)
        index_name(here, static_cast<int>(name.size()), KIND_INDEX, NAME_INDEX_USED);
}

void check_body::model_block(bool open)
{
    in_model = open;
    if (!names_indexed)
        return;
    if (open)
        indexed_names.model_items.push_back(current_position());
    else
        indexed_names.model_end = current_position();
}

void check_body::value_block(check_block block)
{
    static constexpr const char* names[] = {"initval", "endval", "shocks"};
    const char* name = names[block];
    source_position at = statement_position();
    if (first_value_block == nullptr) {
        first_value_block = name;
        first_value_block_line = at.line;
    }
    if (block == BLOCK_INITVAL)
        initval_read = true;
    if (block != BLOCK_SHOCKS && shocks_line != 0)
        add_finding(at, false,
                    std::string(name) + " comes after the shocks of line " +
                        std::to_string(shocks_line) + ": the program sets the shocks of every "
                        "period back to the " + name + " values, and those shocks are lost");
}

void check_body::periods_statement()
{
    if (first_value_block != nullptr && !periods_read)
        add_finding(statement_position(), false,
                    std::string("periods comes after the ") + first_value_block +
                        " block of line " + std::to_string(first_value_block_line) +
                        ", which the program writes for the periods set before it");
    periods_read = true;
}

void check_body::period_range(int first, int last, bool range, const void* first_text)
{
    // Deterministic shocks: a later initval or endval block sets them back.
    if (shocks_line == 0)
        shocks_line = statement_position().line;
    source_position at = position_of(first_text);
    std::string written = std::to_string(first);
    if (range)
        written += ":" + std::to_string(last);
    if (range && last < first)
        add_finding(at, false,
                    "the period range " + written + " runs backwards, from period " +
                        std::to_string(first) + " to period " + std::to_string(last));
    else if (first < 1)
        add_finding(at, false,
                    std::string(range ? "the period range " : "period ") + written +
                        " begins before period 1, the first of the simulation");
}

void check_body::command(check_command_kind command)
{
    source_position at = statement_position();
    switch (command) {
    case COMMAND_STEADY:
        solution_wanted = true;
        if (!initval_read)
            add_finding(at, false,
                        "steady comes before any initval block, which gives the steady state "
                        "its starting values");
        break;
    case COMMAND_RESOL:
        solution_wanted = true;
        break;
    case COMMAND_SIMUL:
    case COMMAND_STOCH_SIMUL:
        if (command == COMMAND_SIMUL)
            solution_wanted = true;
        if (!periods_read)
            add_finding(at, false,
                        std::string(command == COMMAND_SIMUL ? "simul" : "stoch_simul") +
                            std::string(finding_before_periods) +
                            ", which sets the number of periods it simulates");
        break;
    }
}

void check_body::listed_name(const char* name)
{
    listed.push_back(name);
    if (!names_indexed)
        return;
    const var* v = var_search(name);
    int length = static_cast<int>(std::string_view(name).size());
    if (v != nullptr && v->endo_exo != KIND_INDEX)
        index_name(position_of(name), length, v->endo_exo, NAME_USED);
    else
        index_name(position_of(name), length, 0, NAME_UNDECLARED);
}

void check_body::listed_names(const char* command, bool parameters)
{
    for (const char* name : listed) {
        const var* v = var_search(name);
        source_position at = position_of(name);
        if (v == nullptr || v->endo_exo == KIND_INDEX) {
            if (is_statement_keyword(name))
                add_finding(at, false,
                            quoted(name) + " is a statement keyword, read here as a name of " +
                                command + std::string(finding_semicolon_missing));
            else
                add_finding(at, false,
                            quoted(name) + std::string(finding_not_declared) + "; " + command +
                                " names it all the same");
        } else if (parameters && v->endo_exo != KIND_PARAM) {
            add_finding(at, false,
                        quoted(name) + " is " + article(v->endo_exo) + kind_name(v->endo_exo) + " variable, not a parameter for " + command);
        }
    }
    listed.clear();
}

void check_body::finish()
{
    end_copied_word();
    end_assignment();
    for (const var& v : var_list) {
        // A name declared again is found as its latest entry only.
        if (v.endo_exo == KIND_INDEX || var_search(v.name) != &v)
            continue;
        if (!has_mark(used, v)) {
            if (v.endo_exo == KIND_PARAM) {
                if (copied_uses.count(name_folded(v.name)) == 0)
                    add_finding(position_of_entry(v), false,
                                "parameter '" + v.name +
                                    "' occurs in no equation, '#' line, value expression or "
                                    "copied statement");
            } else {
                add_finding(position_of_entry(v), false,
                            std::string(kind_name(v.endo_exo)) + " variable '" + v.name +
                                "' occurs in no equation of the model block");
            }
        }
        // Each initval block lists the variables it leaves without a
        // value; without any such block they are found here.
        if (solution_wanted && !initval_read && v.endo_exo == KIND_ENDO)
            add_finding(position_of_entry(v), false,
                        "endogenous variable '" + v.name +
                            "' is given no value in any initval block");
    }
}
