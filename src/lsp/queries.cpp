// The answers of the language server, read off a check's findings and its
// index of names.
#include "lsp/queries.h"

#include <algorithm>
#include <string_view>

#include "lsp/words.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

namespace {

// The test for empty comes first, so `s[0]` is there to be read. A leading digit is refused before
// the letters are looked at: `x1` passes, `1x` does not. `rename_at` holds every new name to this.
bool is_name(std::string_view s)
{
    if (s.empty() || (s[0] >= '0' && s[0] <= '9'))
        return false;
    return std::all_of(s.begin(), s.end(), is_name_char);
}

// Compares against the plain digits only, so a byte above 127 is simply no digit and no locale
// plays a part. It is also handed to `std::all_of` as a function.
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// A name of the index with its offset in the checked text.
struct placed_name {
    // Points into `a.names.names`, so a `placed_name` is good only while the analysis lives and
    // its list of names stays as it is.
    const name_place* place;
    std::size_t offset;
};

std::size_t offset_of(const analysis& a, source_position at)
{
    return offset_of_place(a.text, a.lines, at);
}

// Gives the names in the order of the text, which `target_at` and `loop_head_of` count on to stop
// early and `local_definition_of` to find the first definition. Names without a known line and
// column are left out, since they would otherwise land at a line's first byte or at the start of
// the text.
std::vector<placed_name> placed_names(const analysis& a)
{
    std::vector<placed_name> placed;
    placed.reserve(a.names.names.size());
    for (const name_place& p : a.names.names)
        if (p.at.line > 0 && p.at.column > 0)
            placed.push_back({&p, offset_of(a, p.at)});
    // Stable, so names with the same offset keep the order of the index and the answers do not
    // change from one call to the next.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const placed_name& x, const placed_name& y) { return x.offset < y.offset; });
    return placed;
}

// A view into `a.text`, valid as long as the analysis is. A length that runs past the text is cut
// to it, but an offset past the end makes `substr` throw.
std::string_view text_of(const analysis& a, std::size_t offset, std::size_t length)
{
    return std::string_view(a.text).substr(offset, length);
}

// Objects are filled key by key: a list of initializers is copied whole,
// which thousands of diagnostics feel.
json position_json(const analysis& a, std::size_t offset, position_encoding encoding)
{
    lsp_position p = position_at(a.text, a.lines, offset, encoding);
    json position = json::object();
    position["line"] = p.line;
    position["character"] = p.character;
    return position;
}

// `to` is the offset just past the last byte, as the protocol's ranges leave out their end; the
// same offset twice gives an empty range.
json range_json(const analysis& a, std::size_t from, std::size_t to, position_encoding encoding)
{
    json range = json::object();
    range["start"] = position_json(a, from, encoding);
    range["end"] = position_json(a, to, encoding);
    return range;
}

json location_json(const analysis& a, const std::string& uri, std::size_t from, std::size_t to,
                   position_encoding encoding)
{
    return {{"uri", uri}, {"range", range_json(a, from, to, encoding)}};
}

// The line of `offset`, from 1.
int line_number(const analysis& a, std::size_t offset)
{
    // The encoding changes only the character, which is dropped here, so any of them would give
    // the same line.
    return position_at(a.text, a.lines, offset, position_encoding::utf8).line + 1;
}

// The text of the line that holds `offset`, without the blanks around it,
// cut to `limit` bytes.
std::string line_text(const analysis& a, std::size_t offset, std::size_t limit = 100)
{
    // `line_number` counts from 1 and the table of lines from 0, hence the step back by one.
    std::size_t line = a.lines[static_cast<std::size_t>(line_number(a, offset) - 1)];
    std::string_view s = std::string_view(a.text).substr(line, line_end(a.text, a.lines, offset) - line);
    std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // The blanks go before the cut, so `limit` is spent on text alone and an indented line shows
    // as much as one that is not.
    s = s.substr(first, s.find_last_not_of(" \t\r") + 1 - first);
    std::string t(s.substr(0, limit));
    if (s.size() > limit)
        t += "...";
    return t;
}

// Skips blanks, line ends and comments from `offset` on.
std::size_t skip_space(std::string_view text, std::size_t offset)
{
    // Each turn passes one blank or one whole comment, so blanks and comments may follow each
    // other in any mix; the first other character ends the loop.
    while (offset < text.size()) {
        char c = text[offset];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++offset;
        } else if (text.compare(offset, 2, "//") == 0) {
            std::size_t end = text.find('\n', offset);
            // Stops on the newline, not after it: the next turn takes it as a blank. A comment on
            // the last line has none and runs to the end of the text.
            offset = end == std::string::npos ? text.size() : end;
        } else if (text.compare(offset, 2, "/*") == 0) {
            std::size_t end = text.find("*/", offset + 2);
            offset = end == std::string::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return offset;
}

// The length of the token that begins at `offset`: a name, a number,
// 'end' with its ';', or one character (none at a line's end).
std::size_t token_length(std::string_view text, std::size_t offset)
{
    if (offset >= text.size() || text[offset] == '\n' || text[offset] == '\r')
        return 0;
    std::size_t end = offset;
    char c = text[offset];
    // Numbers are tried before names, so a token with a leading digit is never read as a name. A
    // point or a minus begins a number only with a digit or a point behind it: `-.5` is one token,
    // while the minus of `-x` is a token of its own.
    if (is_digit(c) || ((c == '.' || c == '-') && offset + 1 < text.size() &&
                        (is_digit(text[offset + 1]) || text[offset + 1] == '.'))) {
        ++end;
        while (end < text.size()) {
            char d = name_lower(text[end]);
            // A sign belongs to the number only right after an exponent letter: `1e-5` is one
            // token of 4 bytes, but `1-5` ends after the `1`. Reading `end - 1` is in bounds
            // because the first character has been passed already.
            bool sign = (d == '+' || d == '-') && (name_lower(text[end - 1]) == 'e' || name_lower(text[end - 1]) == 'd');
            if (!is_digit(d) && d != '.' && d != 'e' && d != 'd' && !sign)
                break;
            ++end;
        }
        return end - offset;
    }
    if (is_name_char(c)) {
        while (end < text.size() && is_name_char(text[end]))
            ++end;
        // The `;` counts as part of the closing word even when blanks or line ends part them: `end
        // ;` has length 6. Without a `;` behind it, `end` is measured like any other name. Thus a
        // block's range in `document_symbols` takes in its whole closing.
        if (end - offset == 3 && name_folded(text.substr(offset, 3)) == "end") {
            std::size_t semi = end;
            while (semi < text.size() && (text[semi] == ' ' || text[semi] == '\t' ||
                                          text[semi] == '\n' || text[semi] == '\r'))
                ++semi;
            if (semi < text.size() && text[semi] == ';')
                return semi + 1 - offset;
        }
        return end - offset;
    }
    return 1;
}

// The range a finding marks: the text it quotes where that stands at its
// place, else the token there; the line's text where the column is not
// known.
std::pair<std::size_t, std::size_t> finding_range(const analysis& a, const finding_record& f)
{
    // A finding without a line has the start of the text as its place and goes on to the quote and
    // the token below.
    std::size_t from = offset_of(a, f.at);
    if (f.at.line > 0 && f.at.column == 0) {
        std::size_t end = line_end(a.text, a.lines, from);
        std::size_t first = from;
        while (first < end && (a.text[first] == ' ' || a.text[first] == '\t'))
            ++first;
        // On a line of blanks only, `first` reaches the end, and the range starts at the line's
        // first byte instead, so that it does not shrink to nothing.
        return {first < end ? first : from, end};
    }
    std::size_t quote = f.text.find('\'');
    if (quote != std::string::npos) {
        std::size_t close = f.text.find('\'', quote + 1);
        // An empty quote is passed over: it would match at any place and mark nothing.
        if (close != std::string::npos && close > quote + 1) {
            std::string_view quoted = std::string_view(f.text).substr(quote + 1, close - quote - 1);
            // The quoted text has to stand at the place letter for letter. A message that quotes
            // 'alpha' at a place where the text reads `alpha` marks 5 bytes; where the quote
            // speaks of something else, the token at the place is marked.
            if (a.text.compare(from, quoted.size(), quoted.data(), quoted.size()) == 0)
                return {from, from + quoted.size()};
        }
    }
    // At a line's end or the text's end the token has length 0, so the range is empty but still
    // shows the place.
    return {from, from + token_length(a.text, from)};
}

// --- what a name stands for ------------------------------------------------

// A declaration of a name: by the name itself, or by a name range.
struct declaration {
    std::size_t offset = 0;   // the name, or the range's first name
    std::size_t end = 0;      // the end of the name, or of the range
    int kind = 0;
    // Index into `a.numbers` and `a.names.built`; -1 where it is not known, so test it before use.
    int entry = -1;
    // Null for a declaration by the name itself; `declared_hover` and `prepare_rename_at` tell the
    // two sorts apart by it.
    const range_place* range = nullptr;
};

// Whether the name `key` (folded) is a member of the range `r`.
bool range_declares(const analysis& a, const range_place& r, const std::string& key, int& entry)
{
    // The key is split at the length of the stem and the rest read as a number. With a stem `x`,
    // first 1, last 5 and first entry 10, the key `x3` leaves 3 and gets entry 10 + (3 - 1) = 12.
    // `entry` is written only when the answer is true.
    std::size_t first = offset_of(a, r.first_at);
    std::size_t stem_length = static_cast<std::size_t>(r.stem_length);
    if (key.size() <= stem_length || name_folded(text_of(a, first, stem_length)) != key.substr(0, stem_length))
        return false;
    std::string_view digits = std::string_view(key).substr(stem_length);
    // At most nine digits are converted, so the conversion cannot overflow. A leading zero is
    // refused, as a member is spelled without one: `x03` is not `x3`, though `x0` alone is allowed
    // if the range reaches down to 0.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), is_digit) ||
        (digits.size() > 1 && digits[0] == '0'))
        return false;
    long long n = std::stoll(std::string(digits));
    if (n < r.first || n > r.last)
        return false;
    entry = r.first_entry + static_cast<int>(n - r.first);
    return true;
}

// `key` must be folded, since the text of each name is folded before the comparison. Single names
// and name ranges are gathered from their two lists; a name declared several times yields an entry
// for each, and an undeclared one an empty list.
std::vector<declaration> declarations_of(const analysis& a, const std::vector<placed_name>& names,
                                         const std::string& key)
{
    std::vector<declaration> found;
    for (const placed_name& n : names)
        if (n.place->role == NAME_DECLARED &&
            name_folded(text_of(a, n.offset, static_cast<std::size_t>(n.place->length))) == key)
            found.push_back({n.offset, n.offset + static_cast<std::size_t>(n.place->length),
                             n.place->kind, n.place->entry, nullptr});
    for (const range_place& r : a.names.ranges) {
        int entry = -1;
        // A range without a line is left out, because its place would be taken for the start of
        // the text.
        if (r.first_at.line > 0 && range_declares(a, r, key, entry))
            found.push_back({offset_of(a, r.first_at),
                             offset_of(a, r.last_at) + static_cast<std::size_t>(r.last_length),
                             r.kind, entry, &r});
    }
    // Ranges were added after the single names, so the order of the text has to be made here;
    // `declared_hover` takes the last element for the declaration that counts.
    std::sort(found.begin(), found.end(),
              [](const declaration& x, const declaration& y) { return x.offset < y.offset; });
    return found;
}

// The name that stands at `offset`, and what it is.
struct target {
    std::size_t offset = 0;
    std::size_t length = 0;
    name_role role = NAME_USED;
    std::string key;            // folded; a loop index as written
    bool in_range = false;      // the first or last name of a range
};

// Looks among the single names first, then at the written ends of the name ranges. `names` must be
// sorted as `placed_names` leaves it. When nothing is found, `t` is left untouched and must not be
// read.
bool target_at(const analysis& a, const std::vector<placed_name>& names, std::size_t offset,
               target& t)
{
    for (const placed_name& n : names) {
        std::size_t length = static_cast<std::size_t>(n.place->length);
        if (n.offset > offset)
            break;
        // The end counts as inside, so a cursor right behind a name still finds it: a name of 3
        // bytes at offset 10 answers for 10 to 13. Where two names touch, the earlier one wins.
        if (offset <= n.offset + length) {
            t.offset = n.offset;
            t.length = length;
            t.role = n.place->role;
            std::string_view written = text_of(a, n.offset, length);
            // Loop indexes are told apart by case and keep their spelling; other names are folded.
            // `same_name` and `loop_head_of` compare by the same rule, so the key and those
            // comparisons have to change together.
            bool index = t.role == NAME_LOOP_INDEX || t.role == NAME_INDEX_USED;
            t.key = index ? std::string(written) : name_folded(written);
            return true;
        }
    }
    for (const range_place& r : a.names.ranges) {
        // Only the first and the last name of a range stand in the text, so only these two can be
        // pointed at. The members between them are found through their uses.
        for (auto [at, length] : {std::pair{r.first_at, r.first_length}, {r.last_at, r.last_length}}) {
            std::size_t start = offset_of(a, at);
            // The line is tested as well as the offset, since an end without a place has offset 0
            // and would answer for a cursor at the start of the text.
            if (at.line > 0 && start <= offset && offset <= start + static_cast<std::size_t>(length)) {
                t.offset = start;
                t.length = static_cast<std::size_t>(length);
                t.role = NAME_DECLARED;
                t.key = name_folded(text_of(a, start, t.length));
                t.in_range = true;
                return true;
            }
        }
    }
    return false;
}

// A declaration and a use of a declared name are one family: what holds for one in `same_name`, a
// definition or a rename holds for the other.
bool is_declared_role(name_role role)
{
    return role == NAME_DECLARED || role == NAME_USED;
}

// Whether the occurrence `n` is of the same name as `t`.
bool same_name(const analysis& a, const placed_name& n, const target& t)
{
    name_role role = n.place->role;
    bool index = t.role == NAME_LOOP_INDEX || t.role == NAME_INDEX_USED;
    bool local = t.role == NAME_LOCAL || t.role == NAME_LOCAL_USED;
    // Roles are matched by family before any text is compared, so a loop index `i` and a declared
    // variable `i` stay apart though they are spelled alike. What belongs to none of the three
    // families matches only undeclared names.
    bool matches_role = is_declared_role(t.role) ? is_declared_role(role)
                        : index ? role == NAME_LOOP_INDEX || role == NAME_INDEX_USED
                        : local ? role == NAME_LOCAL || role == NAME_LOCAL_USED
                                : role == NAME_UNDECLARED;
    if (!matches_role)
        return false;
    std::string_view written = text_of(a, n.offset, static_cast<std::size_t>(n.place->length));
    return index ? written == t.key : name_folded(written) == t.key;
}

const char* kind_words(int kind)
{
    switch (kind) {
    case KIND_EXO: return "exogenous variable";
    case KIND_ENDO: return "endogenous variable";
    case KIND_RECUR: return "recursive variable";
    case KIND_PARAM: return "parameter";
    default: return "loop index";
    }
}

// The word of the statement whose keyword stands at `offset`, folded.
std::string keyword_at(const analysis& a, std::size_t offset)
{
    // Where no name character stands at `offset`, the word is empty; `document_symbols` then shows
    // the statement as `?`.
    std::size_t end = offset;
    while (end < a.text.size() && is_name_char(a.text[end]))
        ++end;
    return name_folded(text_of(a, offset, end - offset));
}

// Where the model block begins, and whether _longnames comes before it.
struct model_facts {
    bool has_model = false;
    bool long_names = false;
};

model_facts facts_of(const analysis& a)
{
    model_facts facts;
    // npos stands for "not seen yet". As the largest value it also makes the comparison with the
    // model's offset below come out false when there was no `_longnames`, so no separate flag is
    // needed.
    std::size_t long_names_at = std::string::npos;
    for (const statement_place& s : a.names.statements) {
        std::size_t at = offset_of(a, s.at);
        std::string word = keyword_at(a, at);
        if (word == "_longnames" && long_names_at == std::string::npos)
            long_names_at = at;
        // Only the first model block counts; a `_longnames` that follows it does not change the
        // answer.
        if (word == "model" && !facts.has_model) {
            facts.has_model = true;
            facts.long_names = long_names_at < at;
        }
    }
    return facts;
}

// A backtick inside the text would close a span opened with a single one, so such text gets double
// marks, with spaces to keep its own backtick off them.
std::string markdown_code(std::string_view s)
{
    return s.find('`') == std::string_view::npos ? "`" + std::string(s) + "`"
                                                 : "`` " + std::string(s) + " ``";
}

// The name list of the program that holds a variable of `kind`.
const char* name_list_of(int kind)
{
    // Everything that is neither endogenous nor exogenous falls to the last list. Parameters do
    // not get here from `declared_hover`, which answers for them before it asks.
    switch (kind) {
    case KIND_ENDO: return "_lgy";
    case KIND_EXO: return "_lgx";
    default: return "_lgr";
    }
}

// `found` must not be empty, as its last element is read at once; `hover_at` sees to that. The
// text is built in steps: the heading, a paragraph for each declaration, then the value for a
// parameter or the number and name list for a variable.
std::string declared_hover(const analysis& a, const std::string& written,
                           const std::vector<declaration>& found)
{
    const declaration& d = found.back();
    std::string text = "**" + written + "** · " + kind_words(d.kind) + "\n\n";
    for (const declaration& each : found) {
        int line = line_number(a, each.offset);
        if (each.range != nullptr)
            text += "Declared on line " + std::to_string(line) + " by the name range " +
                    markdown_code(text_of(a, each.offset, each.end - each.offset)) + ".\n\n";
        else
            text += "Declared on line " + std::to_string(line) + ": " +
                    markdown_code(line_text(a, each.offset)) + "\n\n";
    }
    if (found.size() > 1)
        text += "Declared " + std::to_string(found.size()) +
                " times: each declaration is a name of its own, the last one is read.\n\n";
    // The name as the declaration writes it; a range's member as used.
    std::string name = d.range != nullptr ? written : std::string(text_of(a, d.offset, d.end - d.offset));
    // A parameter is described by its assignments and returns here, so the numbering below
    // concerns variables only.
    if (d.kind == KIND_PARAM) {
        const assignment_place* last = nullptr;
        int count = 0;
        for (const assignment_place& s : a.names.assignments) {
            std::size_t at = offset_of(a, s.at);
            // Both sides are folded, so an assignment in another case counts as well. The last
            // match in the list supplies the value and its line, and `count` says how many there
            // were.
            if (name_folded(text_of(a, at, static_cast<std::size_t>(s.length))) == name_folded(written)) {
                last = &s;
                ++count;
            }
        }
        if (last == nullptr)
            text += "No copied statement such as " + markdown_code(name + " = 0.5;") +
                    " gives it a value.";
        else
            text += "Value: " + markdown_code(last->value) + ", set on line " +
                    std::to_string(last->at.line) +
                    (count > 1 ? " (the last of " + std::to_string(count) + " assignments)" : "") +
                    ".";
        return text;
    }
    // The entry is checked against both bounds before it is used as an index; an entry that is
    // unknown or past the table gets -1, the same as a variable without a number.
    int nbr = d.entry >= 0 && static_cast<std::size_t>(d.entry) < a.numbers.size()
                  ? a.numbers[static_cast<std::size_t>(d.entry)]
                  : -1;
    model_facts facts = facts_of(a);
    if (nbr < 0) {
        text += facts.has_model ? "Declared after the model block: it has no number in the program."
                                : "There is no model block to number it.";
        return text;
    }
    // `nbr` counts from 0 and the text from 1: a stored 0 is shown as number 1.
    text += "In the program: number " + std::to_string(nbr + 1) + " of the name list " +
            markdown_code(name_list_of(d.kind)) + ", which holds its long name \"" + name + "\"";
    // Three cases: a string array holds any name whole, a name of up to 8 bytes fits as it is, and
    // a longer one is shown as it is cut, so `consumption` becomes `consumpt`.
    if (facts.long_names)
        text += " whole (a string array: `_longnames`).";
    else if (name.size() > 8)
        text += "; GAUSS keeps eight characters of each name there (\"" + name.substr(0, 8) +
                "\"): `_longnames;` before the model block writes the list as a string array, "
                "with each name whole.";
    else
        text += ".";
    return text;
}

// The nearest loop head of the index `t` at or before it.
const placed_name* loop_head_of(const analysis& a, const std::vector<placed_name>& names,
                                const target& t)
{
    // Each matching head replaces the one before it until the names pass the target. With heads of
    // `i` at offsets 100 and 300, a use at 350 gets the one at 300, and a target that is itself a
    // head gets itself. The result points into `names`, which must outlive it; null if no head
    // comes before.
    const placed_name* head = nullptr;
    for (const placed_name& n : names) {
        if (n.offset > t.offset)
            break;
        if (n.place->role == NAME_LOOP_INDEX &&
            text_of(a, n.offset, static_cast<std::size_t>(n.place->length)) == t.key)
            head = &n;
    }
    return head;
}

// Returns the first `#` definition of the name in the text, wherever the target stands, or null.
// The pointer is into `names`, so the caller has to keep that vector.
const placed_name* local_definition_of(const analysis& a, const std::vector<placed_name>& names,
                                       const target& t)
{
    for (const placed_name& n : names)
        if (n.place->role == NAME_LOCAL &&
            name_folded(text_of(a, n.offset, static_cast<std::size_t>(n.place->length))) == t.key)
            return &n;
    return nullptr;
}

json markup(const std::string& text)
{
    return {{"kind", "markdown"}, {"value", text}};
}

// The completion items of `words` that begin with `prefix` (folded).
void add_words(json& items, const std::string& prefix, const char* const* words, std::size_t count,
               int kind, const char* detail)
{
    // The word tables are arrays of a fixed size that may be filled only in part: the first null
    // ends the list before `count` does. The prefix is folded and the words are compared as they
    // stand, so they have to be in folded form to be offered. An empty prefix lets all of them
    // through.
    for (std::size_t i = 0; i < count; ++i) {
        if (words[i] == nullptr)
            break;
        std::string word = words[i];
        if (word.compare(0, prefix.size(), prefix) == 0)
            items.push_back({{"label", word}, {"kind", kind}, {"detail", detail}});
    }
}

// Completions of declared names: at most this many.
constexpr std::size_t completion_limit = 500;

} // namespace

// Gives one of two answers: for a text that could not be checked a single error on its first line
// with the reason, else the findings up to `diagnostics_limit`, with one closing note if some were
// left out.
json diagnostics_of(const analysis& a, position_encoding encoding)
{
    json list = json::array();
    if (!a.checked) {
        std::size_t end = line_end(a.text, a.lines, 0);
        list.push_back({{"range", range_json(a, 0, end, encoding)},
                        {"severity", 1},
                        {"source", "korvel"},
                        {"message", "korvel could not check this text: " + a.failure}});
        return list;
    }
    std::size_t shown = std::min(a.findings.size(), diagnostics_limit);
    for (std::size_t i = 0; i < shown; ++i) {
        const finding_record& f = a.findings[i];
        auto [from, to] = finding_range(a, f);
        // The object is made inside the list and filled through the reference, which spares a
        // copy. The list must not grow while `d` is in use, since that could move the element.
        json& d = list.emplace_back(json::object());
        d["range"] = range_json(a, from, to, encoding);
        // The protocol's severities: 1 is an error, 2 a warning; the closing note below has 3,
        // information.
        d["severity"] = f.error ? 1 : 2;
        d["source"] = "korvel";
        d["message"] = f.text;
    }
    // The note sits at the first finding left out, with an empty range. With a limit of 100 and
    // 130 findings it stands at the 101st and speaks of 30 more.
    if (a.findings.size() > shown) {
        std::size_t at = offset_of(a, a.findings[shown].at);
        list.push_back({{"range", range_json(a, at, at, encoding)},
                        {"severity", 3},
                        {"source", "korvel"},
                        {"message", std::to_string(a.findings.size() - shown) +
                                        " more findings from here on are not shown; "
                                        "korvel_plain --check lists them all"}});
    }
    return list;
}

// Finds the name under the cursor, then lets its role choose the text. A null answer means there
// is nothing to show: no name there, or a declared role for which no declaration is found.
json hover_at(const analysis& a, std::size_t offset, position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    std::string written(text_of(a, t.offset, t.length));
    std::string text;
    switch (t.role) {
    case NAME_DECLARED:
    case NAME_USED: {
        std::vector<declaration> found = declarations_of(a, names, t.key);
        if (found.empty())
            return nullptr;
        text = declared_hover(a, written, found);
        break;
    }
    case NAME_LOOP_INDEX:
    case NAME_INDEX_USED: {
        text = "**" + written + "** · loop index";
        // Without a loop head the hover keeps its heading and leaves out the line.
        if (const placed_name* head = loop_head_of(a, names, t))
            text += "\n\nOf the loop on line " + std::to_string(head->place->at.line) + ": " +
                    markdown_code(line_text(a, head->offset));
        break;
    }
    case NAME_LOCAL:
    case NAME_LOCAL_USED: {
        text = "**" + written + "** · `#` definition";
        if (const placed_name* def = local_definition_of(a, names, t))
            text += "\n\nDefined on line " + std::to_string(def->place->at.line) + ": " +
                    markdown_code(line_text(a, def->offset)) +
                    "\n\nIt holds in the model block's equations after it.";
        break;
    }
    case NAME_UNDECLARED:
        text = "**" + written + "** · not declared\n\nIt is copied into the program as it stands.";
        break;
    }
    return {{"contents", markup(text)}, {"range", range_json(a, t.offset, t.offset + t.length, encoding)}};
}

// A declared name leads to all its declarations, a name range being given whole; a loop index
// leads to its nearest head and a `#` name to its definition. An undeclared name has nowhere to go
// and ends as null.
json definition_at(const analysis& a, std::size_t offset, const std::string& uri,
                   position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    json locations = json::array();
    if (is_declared_role(t.role)) {
        for (const declaration& d : declarations_of(a, names, t.key))
            locations.push_back(location_json(a, uri, d.offset, d.end, encoding));
    } else {
        bool index = t.role == NAME_LOOP_INDEX || t.role == NAME_INDEX_USED;
        bool local = t.role == NAME_LOCAL || t.role == NAME_LOCAL_USED;
        const placed_name* def = index   ? loop_head_of(a, names, t)
                                 : local ? local_definition_of(a, names, t)
                                         : nullptr;
        if (def != nullptr)
            locations.push_back(location_json(a, uri, def->offset,
                                              def->offset + static_cast<std::size_t>(def->place->length),
                                              encoding));
    }
    // No place at all is answered with null and not with an empty list, the same as when the
    // cursor is on no name.
    if (locations.empty())
        return nullptr;
    return locations;
}

// Collects the spans first and turns them into locations last, because they come from two sources
// and have to be sorted together.
json references_at(const analysis& a, std::size_t offset, bool with_declaration,
                   const std::string& uri, position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    json locations = json::array();
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const placed_name& n : names) {
        if (!same_name(a, n, t))
            continue;
        // The roles that introduce a name: a declaration, a loop head and a `#` definition. They
        // are dropped when the client asks for uses only.
        bool definition = n.place->role == NAME_DECLARED || n.place->role == NAME_LOOP_INDEX ||
                          n.place->role == NAME_LOCAL;
        if (definition && !with_declaration)
            continue;
        spans.emplace_back(n.offset, n.offset + static_cast<std::size_t>(n.place->length));
    }
    // The loop above sees only names that stand in the text by themselves. A member declared by a
    // range has no such declaration, so the whole range is added as its span.
    if (with_declaration && is_declared_role(t.role))
        for (const declaration& d : declarations_of(a, names, t.key))
            if (d.range != nullptr)
                spans.emplace_back(d.offset, d.end);
    std::sort(spans.begin(), spans.end());
    for (auto [from, to] : spans)
        locations.push_back(location_json(a, uri, from, to, encoding));
    return locations;
}

// Each statement becomes a symbol; declaring statements get their names as children and the model
// block its equations and `#` lines. The same symbols are then either nested or, for a client
// without hierarchy, laid out in a flat list.
json document_symbols(const analysis& a, bool hierarchical, const std::string& uri,
                      position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    const auto& statements = a.names.statements;
    json symbols = json::array();
    json flat = json::array();
    // The protocol asks for a name that is not empty and for a selection that lies within the
    // range, hence the `?` and the `min`.
    auto symbol = [&](const std::string& name, const std::string& detail, int kind, std::size_t from,
                      std::size_t to, std::size_t select_to) {
        return json{{"name", name.empty() ? std::string("?") : name},
                    {"detail", detail},
                    {"kind", kind},
                    {"range", range_json(a, from, to, encoding)},
                    {"selectionRange", range_json(a, from, std::min(select_to, to), encoding)}};
    };
    // Reuses the range already worked out for the nested form; the parent's word is kept as
    // `containerName`, the only trace of the nesting in the flat list.
    auto flat_symbol = [&](const json& s, const std::string& container) {
        json info = {{"name", s["name"]}, {"kind", s["kind"]},
                     {"location", {{"uri", uri}, {"range", s["range"]}}}};
        if (!container.empty())
            info["containerName"] = container;
        flat.push_back(info);
    };
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const statement_place& s = statements[i];
        std::size_t from = offset_of(a, s.at);
        std::string word = keyword_at(a, from);
        std::size_t to;
        // With a known end, the range takes in the token there, such as `end;`. Otherwise it runs
        // to the start of the next statement, or to the end of the text for the last one.
        if (s.end.line > 0) {
            std::size_t last = offset_of(a, s.end);
            to = last + token_length(a.text, last);
        } else {
            to = i + 1 < statements.size() ? offset_of(a, statements[i + 1].at) : a.text.size();
        }
        // Keeps the range at least as long as the keyword, so the selection of the keyword always
        // fits in it.
        to = std::max(to, from + word.size());
        json children = json::array();
        int kind = 24; // Event: a command
        if (word == "var" || word == "varexo" || word == "varrecur" || word == "parameters") {
            kind = 3; // Namespace
            for (const placed_name& n : names)
                if (n.place->role == NAME_DECLARED && n.offset >= from && n.offset < to) {
                    // A single name is its own range and its own selection. The protocol's kinds
                    // are used: 14, a constant, for a parameter and 13, a variable, for the rest.
                    std::size_t end = n.offset + static_cast<std::size_t>(n.place->length);
                    children.push_back(symbol(std::string(text_of(a, n.offset, end - n.offset)),
                                              kind_words(n.place->kind),
                                              n.place->kind == KIND_PARAM ? 14 : 13, n.offset, end, end));
                }
            for (const range_place& r : a.names.ranges) {
                std::size_t first = offset_of(a, r.first_at);
                std::size_t end = offset_of(a, r.last_at) + static_cast<std::size_t>(r.last_length);
                // A range is one child, not one for each member: first 1 and last 5 give a detail
                // that begins with 5. The count is worked out in `long long`, so wide bounds
                // cannot overflow an `int`.
                if (r.first_at.line > 0 && first >= from && first < to)
                    children.push_back(symbol(std::string(text_of(a, first, end - first)),
                                              std::to_string(static_cast<long long>(r.last) - r.first + 1) +
                                                  " " + kind_words(r.kind) + " names",
                                              r.kind == KIND_PARAM ? 14 : 13, first, end, end));
            }
            // Ranges were appended after the single names; sorting by line, then character, puts
            // the children back in the order of the text.
            std::sort(children.begin(), children.end(), [](const json& x, const json& y) {
                const json& p = x["range"]["start"];
                const json& q = y["range"]["start"];
                return p["line"] != q["line"] ? p["line"] < q["line"] : p["character"] < q["character"];
            });
        } else if (word == "model") {
            kind = 2; // Module
            const auto& items = a.names.model_items;
            // The places are boundaries, and an item lies between two neighbours, so the loop
            // begins at 1 and a list of fewer than two places has no items.
            for (std::size_t k = 1; k < items.size(); ++k) {
                std::size_t before = offset_of(a, items[k - 1]);
                // A boundary with a column is a token that closes the item before and has to be
                // stepped over; one with column 0 is the start of a line, where there is nothing
                // to skip.
                before += items[k - 1].column > 0 ? token_length(a.text, before) : 0;
                std::size_t start = skip_space(a.text, before);
                std::size_t end;
                if (items[k].column > 0) {
                    std::size_t last = offset_of(a, items[k]);
                    end = last + token_length(a.text, last);
                } else {
                    // A '#' line ends with its line.
                    end = line_end(a.text, a.lines, offset_of(a, {items[k].line - 1, 1}));
                }
                // Skipping blanks and comments may carry the start up to the end or past it; then
                // nothing is left between the boundaries to show.
                if (end <= start)
                    continue;
                // An equation over several lines keeps its full range, but its name and its
                // selection come from the first line only.
                std::size_t first_line_end = std::min(end, line_end(a.text, a.lines, start));
                std::string name;
                for (char c : text_of(a, start, first_line_end - start)) {
                    bool blank = c == ' ' || c == '\t' || c == '\r';
                    // Runs of blanks shrink to one space and leading ones vanish: `y  =   a*k` is
                    // shown as `y = a*k`.
                    if (!(blank && (name.empty() || name.back() == ' ')))
                        name += blank ? ' ' : c;
                }
                if (name.size() > 80)
                    name = name.substr(0, 80) + "...";
                children.push_back(symbol(name, "", 12, start, end, first_line_end));
            }
        } else if (std::find(std::begin(block_keywords), std::end(block_keywords), word) !=
                   std::end(block_keywords)) {
            kind = 23; // Struct
        }
        // The statement's own line serves as detail only where there are no children to tell more.
        std::string detail = children.empty() ? line_text(a, from, 60) : "";
        json parent = symbol(word, detail, kind, from, to, from + word.size());
        if (!hierarchical) {
            flat_symbol(parent, "");
            for (const json& child : children)
                flat_symbol(child, word);
            continue;
        }
        if (!children.empty())
            parent["children"] = children;
        symbols.push_back(parent);
    }
    return hierarchical ? symbols : flat;
}

// `text` and `offset` are what the client has now, while `a` is the last check's and may be of an
// earlier text. So the prefix and the statement are read from `text`, and the names from `a.text`
// with its own offsets; the two must not be mixed.
json completion_at(const std::string& text, std::size_t offset, const analysis& a)
{
    offset = std::min(offset, text.size());
    std::size_t word_start = offset;
    while (word_start > 0 && is_name_char(text[word_start - 1]))
        --word_start;
    std::string prefix = name_folded(std::string_view(text).substr(word_start, offset - word_start));
    // What stands before the word in its statement, from the last ';' on.
    std::size_t statement_start = text.rfind(';', word_start == 0 ? 0 : word_start - 1);
    // For `var y; pa` with the cursor at the end, the word starts at 7 and the `;` is at 5, so the
    // statement starts at 6. Only a blank stands before the word, which makes `before` empty and
    // offers statements that begin with `pa`.
    statement_start = statement_start == std::string::npos || word_start == 0 ? 0 : statement_start + 1;
    std::string before = text.substr(statement_start, word_start - statement_start);
    std::size_t lead = before.find_first_not_of(" \t\r\n");
    before = lead == std::string::npos ? "" : before.substr(lead);

    json items = json::array();
    // In the parentheses of a command: its options.
    std::size_t open = before.find('(');
    if (open != std::string::npos && before.find(')') == std::string::npos) {
        std::size_t word_end = 0;
        while (word_end < open && is_name_char(before[word_end]))
            ++word_end;
        std::string command = name_folded(before.substr(0, word_end));
        // The parenthesis must follow the command's name with at most blanks between. In `x = f(`
        // the first word is `x` and something else comes before the parenthesis, so no options are
        // offered.
        bool only_blanks = before.find_first_not_of(" \t", word_end) == open;
        for (const command_options& c : options_of_commands)
            if (only_blanks && command == c.command) {
                add_words(items, prefix, c.options, std::size(c.options), 10, "option");
                // Returns at once: between a command's parentheses neither keywords nor declared
                // names are offered.
                return {{"isIncomplete", false}, {"items", items}};
            }
    }
    // Inside a block, by the last check's statements.
    bool in_block = false;
    for (const statement_place& s : a.names.statements) {
        std::size_t at = offset_of(a, s.at);
        if (at >= word_start)
            break;
        std::string word = keyword_at(a, at);
        bool block = std::find(std::begin(block_keywords), std::end(block_keywords), word) !=
                     std::end(block_keywords);
        // Overwritten by each statement before the word, so the last of them decides. A block
        // counts as open if it has no known end or if its end is at or after the word. This needs
        // the statements in the order of the text.
        in_block = block && (s.end.line == 0 || offset_of(a, s.end) >= word_start);
    }
    if (in_block)
        add_words(items, prefix, block_words, std::size(block_words), 14, "word of a block");
    else if (before.empty())
        add_words(items, prefix, statement_keywords, std::size(statement_keywords), 14, "statement");
    // The declared names, each once.
    std::vector<placed_name> names = placed_names(a);
    // Folded keys of the names offered so far: a name declared twice, or both by itself and by a
    // range, appears once, in the spelling met first.
    std::vector<std::string> seen;
    bool incomplete = false;
    auto add_name = [&](std::string_view written, int kind) {
        std::string key = name_folded(written);
        if (key.compare(0, prefix.size(), prefix) != 0 ||
            std::find(seen.begin(), seen.end(), key) != seen.end())
            return;
        // Tested after the prefix and the duplicates, so only a further new name that fits sets
        // the flag. It tells the client that the list is cut and should be asked for again as the
        // word grows.
        if (seen.size() >= completion_limit) {
            incomplete = true;
            return;
        }
        seen.push_back(key);
        items.push_back({{"label", std::string(written)},
                         {"kind", kind == KIND_PARAM ? 21 : 6},
                         {"detail", kind_words(kind)}});
    };
    for (const placed_name& n : names)
        if (n.place->role == NAME_DECLARED)
            add_name(text_of(a, n.offset, static_cast<std::size_t>(n.place->length)), n.place->kind);
    for (const range_place& r : a.names.ranges) {
        if (r.first_at.line == 0)
            continue;
        std::string stem(text_of(a, offset_of(a, r.first_at), static_cast<std::size_t>(r.stem_length)));
        // Ends as soon as the limit is passed, so a wide range does not go on building names that
        // are dropped. A `long long` counter can step beyond the largest `int` without overflow.
        for (long long n = r.first; n <= r.last && !incomplete; ++n)
            add_name(stem + std::to_string(n), r.kind);
    }
    return {{"isIncomplete", incomplete}, {"items", items}};
}

// Answers with the range and the present name if a rename is possible, else with null and the
// reason in `refusal`. Every declaration of the name is looked at, since one that cannot be
// changed is enough to refuse.
json prepare_rename_at(const analysis& a, std::size_t offset, position_encoding encoding,
                       std::string& refusal)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    // Cleared at the start because `rename_at` tells success from failure by whether this text is
    // empty; a message left from an earlier call would count as a refusal.
    refusal.clear();
    if (!target_at(a, names, offset, t) || !is_declared_role(t.role)) {
        refusal = "only a declared name can be renamed";
        return nullptr;
    }
    std::vector<declaration> found = declarations_of(a, names, t.key);
    for (const declaration& d : found) {
        if (d.range != nullptr) {
            refusal = "'" + t.key + "' is declared by the name range " +
                      std::string(text_of(a, d.offset, d.end - d.offset)) +
                      ", which a rename cannot change";
            return nullptr;
        }
        std::size_t entry = static_cast<std::size_t>(d.entry);
        // `built` marks entries that a loop reaches by putting a name together from an index. Such
        // a use does not spell the name out, so no edit could follow it.
        if (d.entry >= 0 && entry < a.names.built.size() && a.names.built[entry]) {
            refusal = "'" + t.key + "' is also reached through an indexed name (x$i) in a loop, "
                                    "which a rename cannot change";
            return nullptr;
        }
    }
    if (found.empty()) {
        refusal = "only a declared name can be renamed";
        return nullptr;
    }
    return {{"range", range_json(a, t.offset, t.offset + t.length, encoding)},
            {"placeholder", std::string(text_of(a, t.offset, t.length))}};
}

// Runs the checks of `prepare_rename_at` first, then those on the new name, and builds edits only
// when all have passed. A refusal gives null with the reason in `refusal`.
json rename_at(const analysis& a, std::size_t offset, const std::string& new_name,
               const std::string& uri, position_encoding encoding, std::string& refusal)
{
    json prepared = prepare_rename_at(a, offset, encoding, refusal);
    if (!refusal.empty())
        return nullptr;
    std::string key = name_folded(new_name);
    if (!is_name(new_name)) {
        refusal = "'" + new_name + "' is no name: a letter or '_' followed by letters, digits and '_'";
        return nullptr;
    }
    // The folded form is compared, so a keyword in capitals is refused as well.
    for (const char* word : statement_keywords)
        if (key == word) {
            refusal = "'" + new_name + "' is a statement keyword";
            return nullptr;
        }
    for (const char* word : block_words)
        if (key == word) {
            refusal = "'" + new_name + "' is a word of blocks";
            return nullptr;
        }
    std::vector<placed_name> names = placed_names(a);
    target t;
    // The result need not be tested: `prepare_rename_at` has just found a target with the same
    // analysis and offset.
    target_at(a, names, offset, t);
    // A new name with the same folded key is let through, as it is only a change of case: `Alpha`
    // to `alpha` would otherwise collide with its own declaration.
    if (key != t.key && !declarations_of(a, names, key).empty()) {
        refusal = "'" + new_name + "' is declared already";
        return nullptr;
    }
    json edits = json::array();
    // Declarations and uses are changed together, each over its own length; a loop index or `#`
    // name of the same spelling is kept out by `same_name`.
    for (const placed_name& n : names)
        if (same_name(a, n, t))
            edits.push_back({{"range", range_json(a, n.offset,
                                                  n.offset + static_cast<std::size_t>(n.place->length),
                                                  encoding)},
                             {"newText", new_name}});
    return {{"changes", {{uri, edits}}}};
}

// Gives the lines, from 1, of the copied statements that assign to the declared name at `offset`,
// in the order of the analysis's list. A line appears once for each assignment on it. The result
// is empty for any other kind of name or where no name stands.
std::vector<int> copied_assignments_of(const analysis& a, std::size_t offset)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    std::vector<int> lines;
    if (!target_at(a, names, offset, t) || !is_declared_role(t.role))
        return lines;
    for (const assignment_place& s : a.names.assignments)
        if (name_folded(text_of(a, offset_of(a, s.at), static_cast<std::size_t>(s.length))) == t.key)
            lines.push_back(s.at.line);
    return lines;
}
