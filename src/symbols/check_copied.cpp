// Statements copied as GAUSS text: near misses of a statement keyword, a
// stray 'end;', the names they use (parameters among them: every name but
// the one an assignment begins with), and the assignments of a value to a
// name, for the index of names.
#include <string>
#include <string_view>
#include <utility>

#include "ground/findings.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_index.h"
#include "symbols/name_letters.h"

namespace {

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

// Whether what follows a statement's first word assigns to it: an '=' that
// is no '==', after an index in brackets or none (alpha = 0.36;
// delta[1] = 0.1;). What lies past the buffer's end assigns nothing.
bool assigns(ahead_reader r)
{
    skip_blanks(r);
    if (peek(r) == '[') {
        while (peek(r) != ']' && peek(r) != '\0' && peek(r) != ';' && peek(r) != '\n')
            take(r);
        if (take(r) != ']')
            return false;
        skip_blanks(r);
    }
    if (take(r) != '=')
        return false;
    return peek(r) != '=';
}

// Longer values are not kept.
constexpr std::size_t assignment_value_limit = 200;

} // namespace

// The end of a word of copied text: a name there is a use, unless the
// statement assigns to it (alpha = 0.36;).
void end_copied_word()
{
    copied_marks& c = checked.copied;
    if (c.word.empty())
        return;
    bool assigned = c.first_word && c.assigns_first_word;
    c.first_word = false;
    if (!assigned && !(c.word[0] >= '0' && c.word[0] <= '9'))
        c.uses.insert(name_folded(c.word));
    c.word.clear();
}

// The end of a copied assignment: its value is indexed when there is one
// and it holds no second '='.
void end_assignment()
{
    copied_marks& c = checked.copied;
    if (!c.assignment_open)
        return;
    c.assignment_open = false;
    const std::string& value = c.assignment_value;
    std::size_t first = value.find_first_not_of(" \t\r");
    std::size_t last = value.find_last_not_of(" \t\r");
    if (first == std::string::npos || value.size() > assignment_value_limit ||
        value.find('=') != std::string::npos)
        return;
    index_assignment(c.assignment_at, c.assignment_length, value.substr(first, last - first + 1));
}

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

void check_body::copied_statement(const char* at, int length, text_ahead ahead)
{
    copied_marks& c = checked.copied;
    end_assignment();
    c.after_equals = false;
    c.in_string = false;
    c.word.clear();
    c.first_word = true;
    c.assigns_first_word = false;

    std::string_view begun(at, static_cast<std::size_t>(length));
    if (begun.empty() || !is_name_char(begun[0]) || (begun[0] >= '0' && begun[0] <= '9')) {
        copied_text(at, length);
        return;
    }
    ahead_reader r{ahead.next, ahead.at};
    std::string word = std::string(begun) + take_name(r);
    c.assigns_first_word = assigns(r);
    copied_text(at, length);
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
            c.assignment_open = true;
            c.assignment_at = here;
            c.assignment_length = static_cast<int>(word.size());
            c.assignment_value.clear();
        }
        return;
    }
    std::string_view keyword = near_keyword(word);
    if (!keyword.empty())
        add_finding(here, false,
                    quoted(word) + " is no statement of the model language, so the statement "
                                   "is copied into the program as GAUSS text: is " +
                        quoted(keyword) + " meant?");
}

void check_body::copied_text(const char* text, int length)
{
    copied_marks& c = checked.copied;
    for (int i = 0; i < length; ++i) {
        char ch = text[i];
        if (c.assignment_open) {
            if (ch == ';' || ch == '\n')
                end_assignment();
            else if (c.after_equals && c.assignment_value.size() <= assignment_value_limit)
                c.assignment_value += ch;
        }
        if (c.in_string) {
            c.in_string = ch != '"';
            continue;
        }
        if (is_name_char(ch)) {
            c.word += ch;
            continue;
        }
        end_copied_word();
        if (ch == '"')
            c.in_string = true;
        else if (ch == '=')
            c.after_equals = true;
    }
}
