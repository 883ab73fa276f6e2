// Statements copied as GAUSS text: near misses of a statement keyword, a
// stray 'end;', the names they use (parameters among them: every name but
// the one an assignment begins with), and the assignments of a value to a
// name, for the index of names.
#include <string>
#include <string_view>
#include <utility>

#include "ground/findings.h"
#include "ground/token_records.h"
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

// Longer values are not kept.
constexpr std::size_t assignment_value_limit = 200;

} // namespace

// The statement's first word is a use unless the statement assigns to it.
void settle_first_word(bool use)
{
    copied_marks& c = checked.copied;
    if (c.first_word_stage == copied_marks::FIRST_WORD_SETTLED)
        return;
    c.first_word_stage = copied_marks::FIRST_WORD_SETTLED;
    if (use)
        c.uses.insert(c.first_word);
}

// The end of a word of copied text: a name there is a use, unless the
// statement assigns to it (alpha = 0.36;), which what follows the first
// word tells. Each name is indexed.
void end_copied_word()
{
    copied_marks& c = checked.copied;
    if (c.word.empty())
        return;
    bool name = !(c.word[0] >= '0' && c.word[0] <= '9');
    if (name && names_indexed)
        index_name(c.word_at, static_cast<int>(c.word.size()), 0, NAME_COPIED);
    if (c.first_word_stage == copied_marks::FIRST_WORD_READ) {
        c.first_word = name_folded(c.word);
        c.first_word_stage = copied_marks::AFTER_FIRST_WORD;
    } else if (name) {
        c.uses.insert(name_folded(c.word));
    }
    c.word.clear();
}

// A character after the first word, outside strings, while it is not
// known whether the statement assigns to the word: an '=' after an index
// in brackets or none (alpha = 0.36; delta[1] = 0.1;).
void first_word_char(char ch)
{
    copied_marks& c = checked.copied;
    bool blank = ch == ' ' || ch == '\t' || ch == '\r';
    switch (c.first_word_stage) {
    case copied_marks::AFTER_FIRST_WORD:
    case copied_marks::AFTER_INDEX:
        if (ch == '=')
            settle_first_word(false);
        else if (ch == '[' && c.first_word_stage == copied_marks::AFTER_FIRST_WORD)
            c.first_word_stage = copied_marks::IN_INDEX;
        else if (!blank)
            settle_first_word(true);
        break;
    case copied_marks::IN_INDEX:
        if (ch == ']')
            c.first_word_stage = copied_marks::AFTER_INDEX;
        else if (ch == ';' || ch == '\n')
            settle_first_word(true);
        break;
    default:
        break;
    }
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

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The character after the statement's first word and its blanks, at
// `offset`, decides what the statement is.
void decide_head(char next, long long offset)
{
    copied_marks& c = checked.copied;
    c.head.open = false;
    // What the scanner had not read when the statement began is not looked
    // at: no finding then.
    if (next == '\0' || offset >= c.head.seen_end)
        return;
    const std::string& word = c.head.word;
    if (name_folded(word) == "end" && next == ';') {
        add_finding(c.head.at, false,
                    "'end;' here closes no block: copied as GAUSS text, it ends the program "
                    "before the statements after it");
        return;
    }
    // An assignment names a GAUSS variable.
    if (next == '=') {
        if (names_indexed) {
            c.assignment_open = true;
            c.assignment_at = c.head.at;
            c.assignment_length = static_cast<int>(word.size());
            c.assignment_value.clear();
        }
        return;
    }
    std::string_view keyword = check_body::near_keyword(word);
    if (!keyword.empty())
        add_finding(c.head.at, false,
                    quoted(word) + std::string(finding_not_a_statement) +
                        ", so the statement is copied into the program as GAUSS text: is " +
                        quoted(keyword) + " meant?");
}

// A character of the statement while its first word and what follows it
// are read.
void head_char(char ch, long long offset)
{
    copied_marks& c = checked.copied;
    if (offset >= c.head.seen_end) {
        c.head.open = false;
        return;
    }
    if (!c.head.word_done) {
        if (is_name_char(ch)) {
            c.head.word += ch;
            return;
        }
        c.head.word_done = true;
    }
    if (!is_blank(ch))
        decide_head(ch, offset);
}

} // namespace

void copied_begins(std::string_view text, long long offset)
{
    copied_marks& c = checked.copied;
    end_assignment();
    settle_first_word(true);
    c.after_equals = false;
    c.in_string = false;
    c.word.clear();
    c.head.open = false;
    bool named = !text.empty() && is_name_char(text[0]) && !(text[0] >= '0' && text[0] <= '9');
    if (named)
        c.first_word_stage = copied_marks::FIRST_WORD_READ;
    copied_goes_on(text, offset);
    if (!named)
        return;
    c.head.open = true;
    c.head.word_done = false;
    c.head.word = std::string(text);
    c.head.at = position_here(text.data());
    c.head.seen_end = scanned.bytes_read;
    c.head.next = offset + static_cast<long long>(text.size());
}

void copied_goes_on(std::string_view text, long long offset)
{
    copied_marks& c = checked.copied;
    // A carriage return that the scanner dropped is a blank to the first
    // word.
    if (c.head.open && offset != c.head.next)
        head_char('\r', c.head.next);
    c.head.next = offset + static_cast<long long>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (c.head.open)
            head_char(ch, offset + static_cast<long long>(i));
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
            first_word_char(ch);
            if (c.word.empty() && names_indexed)
                c.word_at = position_here(text.data() + i);
            c.word += ch;
            continue;
        }
        end_copied_word();
        first_word_char(ch);
        if (ch == '"')
            c.in_string = true;
        else if (ch == '=')
            c.after_equals = true;
    }
}

// A comment where the first word's end is awaited: the word ends there.
void copied_meets_comment(long long offset)
{
    if (checked.copied.head.open)
        decide_head('/', offset);
}

void copied_head_ends()
{
    checked.copied.head.open = false;
}
