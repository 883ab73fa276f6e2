// Marks kept by entry number while the file is read, and the checks over
// the table once it has been read. The table is read through its interface
// only; the declarations are noted by the grammar before they enter it.
#include "symbols/model_check.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ground/findings.h"
#include "symbols/var_table.h"

namespace {

// Per entry, by its number in declaration order.
std::vector<int> declared_line;
std::vector<char> used;
std::vector<char> initialised;

// The last two names of declaration statements: the parser may have read
// the next name when it enters one.
struct name_line {
    const char* name = nullptr;
    int line = 0;
};
name_line recent[2];
int range_line = 0;

bool in_model = false;
bool in_initval = false;
bool solution_wanted = false;

// The lines of the bases of indexed names, by the texts of their tokens.
std::unordered_map<const char*, int> base_lines;
// Names defined on '#' lines, folded to lower case.
std::unordered_set<std::string> locals;
// The finding about the last undeclared name, while it is the last one.
std::size_t last_unknown = static_cast<std::size_t>(-1);
std::string last_unknown_name;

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

std::string folded(std::string_view name)
{
    std::string s(name);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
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

int line_of(const var& v)
{
    std::size_t id = static_cast<std::size_t>(v.id);
    return id < declared_line.size() ? declared_line[id] : 0;
}

} // namespace

void check_body::declaration(std::string_view name, int endo_exo)
{
    // The entry's id is the next one.
    int id = var_nbr;
    if (endo_exo == KIND_INDEX)
        return;
    // The later of the two wins: the older text may have been released
    // and its place taken by this one.
    int line = range_line;
    for (const name_line& r : recent)
        if (r.name == name.data())
            line = r.line;
    std::size_t at = static_cast<std::size_t>(id);
    if (at >= declared_line.size())
        declared_line.resize(at + 1, 0);
    declared_line[at] = line;
    const var* earlier = var_search(name);
    if (earlier != nullptr && earlier->endo_exo != KIND_INDEX)
        add_finding(line, false,
                    "'" + std::string(name) + "' is declared twice: as " +
                        kind_name(earlier->endo_exo) + " on line " +
                        std::to_string(line_of(*earlier)) + " and as " + kind_name(endo_exo) +
                        " here");
}

void check_body::range(std::string_view name1, std::string_view name2, const name_range& range)
{
    std::string_view stem = range.stem;
    int first = range.first;
    int last = range.last;
    // The second name of the range was read last or just before the next.
    range_line = recent[1].line;
    if (recent[0].name == name2.data())
        range_line = recent[0].line;
    std::string from = std::string(stem) + std::to_string(first);
    std::string to = std::string(stem) + std::to_string(last);
    if (from == name1 && to == name2)
        return;
    add_finding(range_line, false,
                "the name range '" + std::string(name1) + "-" + std::string(name2) + "' declares " +
                    std::to_string(static_cast<long long>(last) - first + 1) + " names '" + from +
                    "' to '" + to + "' by their common part '" + std::string(stem) + "'");
}

void start_check(const std::string& file, const int* lines)
{
    start_findings(file, lines);
}

void reset_model_check()
{
    std::vector<int>().swap(declared_line);
    std::vector<char>().swap(used);
    std::vector<char>().swap(initialised);
    recent[0] = recent[1] = name_line();
    range_line = 0;
    in_model = false;
    in_initval = false;
    solution_wanted = false;
    std::unordered_map<const char*, int>().swap(base_lines);
    std::unordered_set<std::string>().swap(locals);
    last_unknown = static_cast<std::size_t>(-1);
    std::string().swap(last_unknown_name);
}

void check_body::declaration_name(const char* name, int line)
{
    recent[0] = recent[1];
    recent[1] = {name, line};
}

void check_body::unknown_name(std::string_view name, int line, char next, char after,
                              bool pound_line)
{
    // Function calls and the base of an indexed name.
    if (next == '$')
        base_lines[name.data()] = line;
    if (next == '(' || next == '$')
        return;
    std::string key = folded(name);
    if (pound_line && next == '=' && after != '=') {
        locals.insert(key);
        return;
    }
    // '#' definitions hold in the model's procedures, not in value lines.
    if (in_model && locals.count(key) != 0)
        return;
    last_unknown = finding_count();
    last_unknown_name = std::string(name);
    add_finding(line, false,
                "'" + std::string(name) + "' is not declared; it is copied into the program as it "
                "stands");
}

int check_body::base_line(const char* name)
{
    auto found = base_lines.find(name);
    return found == base_lines.end() ? 0 : found->second;
}

void check_body::loop_index(std::string_view name)
{
    if (last_unknown + 1 == finding_count() && last_unknown_name == name)
        withdraw_finding(last_unknown);
}

void check_body::use(const var* v)
{
    if (in_model || v->endo_exo == KIND_PARAM)
        set_mark(used, v);
}

void check_body::model_block(bool open)
{
    in_model = open;
}

void check_body::value_block(bool initval)
{
    in_initval = initval;
}

void check_body::value_given(const var* v)
{
    if (in_initval)
        set_mark(initialised, v);
}

void check_body::solution_asked()
{
    solution_wanted = true;
}

void check_body::finish()
{
    for (const var& v : var_list) {
        // A name declared again is found as its latest entry only.
        if (v.endo_exo == KIND_INDEX || var_search(v.name) != &v)
            continue;
        if (!has_mark(used, v)) {
            if (v.endo_exo == KIND_PARAM)
                add_finding(line_of(v), false,
                            "parameter '" + v.name +
                                "' occurs in no equation, '#' line or value expression");
            else
                add_finding(line_of(v), false,
                            std::string(kind_name(v.endo_exo)) + " variable '" + v.name +
                                "' occurs in no equation of the model block");
        }
        if (solution_wanted && v.endo_exo == KIND_ENDO && !has_mark(initialised, v))
            add_finding(line_of(v), false,
                        "endogenous variable '" + v.name +
                            "' is given no value in any initval block");
    }
}
