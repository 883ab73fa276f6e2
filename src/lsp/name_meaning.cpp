// What a name of the index stands for.
#include "lsp/name_meaning.h"

#include <algorithm>
#include <string_view>

#include "symbols/name_letters.h"
#include "symbols/var_table.h"

namespace {

// Whether the name `key` (folded) is a member of the range `r`, whose
// names begin with `stem` (folded).
bool range_declares(const range_place& r, std::string_view stem, std::string_view key, int& entry)
{
    // A name that is just the stem has no number and so is no member.
    if (key.size() <= stem.size() || key.substr(0, stem.size()) != stem)
        return false;
    std::string_view digits = key.substr(stem.size());
    // Nine digits at most keep the number within int. A leading zero makes another name: with the
    // stem "x", "x0" can be a member but "x01" cannot.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), is_digit) ||
        (digits.size() > 1 && digits[0] == '0'))
        return false;
    long long n = std::stoll(std::string(digits));
    if (n < r.first || n > r.last)
        return false;
    // Entries run in step with the numbers: in a range from x3 to x7 whose first entry is 10, x5
    // has entry 12.
    entry = r.first_entry + static_cast<int>(n - r.first);
    return true;
}

std::string stem_of(const analysis& a, const range_place& r)
{
    // The stem is read from the text at the range's first name, so callers first skip the ranges
    // whose line is 0, which have no place there.
    return name_folded(text_of(a, offset_of(a, r.first_at), static_cast<std::size_t>(r.stem_length)));
}

// The declarations of the names `keys` (folded, sorted), in the order of
// the text; a range that declares several of them once.
std::vector<declaration> declarations_of_keys(const analysis& a, const std::vector<placed_name>& names,
                                              const std::vector<std::string>& keys)
{
    std::vector<declaration> found;
    // These are the names declared one by one; their `range` stays null, by which occurrences_of
    // tells them from the ranges below.
    for (const placed_name& n : names)
        if (n.place->role == NAME_DECLARED &&
            std::binary_search(keys.begin(), keys.end(),
                               name_folded(text_of(a, n.offset, static_cast<std::size_t>(n.place->length)))))
            found.push_back({n.offset, n.offset + static_cast<std::size_t>(n.place->length),
                             n.place->kind, n.place->entry, nullptr});
    for (const range_place& r : a.names.ranges) {
        if (r.first_at.line == 0)
            continue;
        std::string stem = stem_of(a, r);
        // In sorted keys those that begin with the stem stand together, so the walk starts at the
        // stem itself and stops at the first key without it.
        for (auto key = std::lower_bound(keys.begin(), keys.end(), stem);
             key != keys.end() && key->compare(0, stem.size(), stem) == 0; ++key) {
            int entry = -1;
            if (range_declares(r, stem, *key, entry)) {
                // The span runs from the start of the range's first name to the end of its last.
                // The pointer leads into `a.names.ranges`, so the declaration must not outlive the
                // analysis.
                found.push_back({offset_of(a, r.first_at),
                                 offset_of(a, r.last_at) + static_cast<std::size_t>(r.last_length),
                                 r.kind, entry, &r});
                // One key is enough to list the range. With several, the entry is that of the
                // first in text order, so "x10" comes before "x2".
                break;
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const declaration& x, const declaration& y) {
        return x.offset < y.offset || (x.offset == y.offset && x.entry < y.entry);
    });
    return found;
}

// The names (folded) that the entries `entries` (sorted) declare.
std::vector<std::string> names_of_entries(const analysis& a, const std::vector<placed_name>& names,
                                          const std::vector<int>& entries)
{
    std::vector<std::string> found;
    for (const range_place& r : a.names.ranges) {
        if (r.first_at.line == 0)
            continue;
        std::string stem = stem_of(a, r);
        // The entry of the range's last member, summed in long long so that it cannot overflow
        // int: first entry 10 for x3 to x7 gives 14.
        long long last = static_cast<long long>(r.first_entry) + r.last - r.first;
        // The reverse of range_declares: of the sorted entries, those from the range's first to
        // its last are turned back into numbers, so entry 12 in that range gives "x5".
        for (auto e = std::lower_bound(entries.begin(), entries.end(), r.first_entry);
             e != entries.end() && *e <= last; ++e)
            found.push_back(stem + std::to_string(r.first + (*e - r.first_entry)));
    }
    for (const placed_name& n : names)
        if (n.place->role == NAME_DECLARED &&
            std::binary_search(entries.begin(), entries.end(), n.place->entry))
            found.push_back(name_folded(text_of(a, n.offset, static_cast<std::size_t>(n.place->length))));
    // The names come out unsorted and may repeat; resolve puts them in order.
    return found;
}

} // namespace

std::vector<declaration> declarations_of(const analysis& a, const std::vector<placed_name>& names,
                                         const std::string& key)
{
    // A single key is sorted by itself, as the binary search needs; it must come folded.
    return declarations_of_keys(a, names, {key});
}

namespace {

// What the declared name or indexed name `t` stands for.
void resolve(const analysis& a, const std::vector<placed_name>& names, target& t)
{
    // An indexed name may stand for several entries, one placed name for each at the same offset,
    // so here the entries are gathered first and the names follow from them. For a plain name it
    // goes the other way, from the key to its declarations.
    if (t.role == NAME_BUILT) {
        for (const placed_name* n : built_at(names, t.offset))
            t.entries.push_back(n->place->entry);
        std::sort(t.entries.begin(), t.entries.end());
        t.entries.erase(std::unique(t.entries.begin(), t.entries.end()), t.entries.end());
        t.names = names_of_entries(a, names, t.entries);
    } else {
        t.names.push_back(t.key);
        for (const declaration& d : declarations_of(a, names, t.key))
            t.entries.push_back(d.entry);
        std::sort(t.entries.begin(), t.entries.end());
    }
    std::sort(t.names.begin(), t.names.end());
    t.names.erase(std::unique(t.names.begin(), t.names.end()), t.names.end());
}

bool is_model_name(name_role role)
{
    // target_at passes over these two roles, so no target is ever made from them.
    return role != NAME_COPIED && role != NAME_FUNCTION;
}

} // namespace

// Looks among the placed names first and then at the two ends of each range. `t` is written only
// when something is found.
bool target_at(const analysis& a, const std::vector<placed_name>& names, std::size_t offset,
               target& t)
{
    for (const placed_name& n : names) {
        std::size_t length = static_cast<std::size_t>(n.place->length);
        // Relies on `names` being sorted by offset: no later name can reach back to the place
        // asked for.
        if (n.offset > offset)
            break;
        // The place just after the last character counts too, so a name of length 3 at offset 10
        // is found from 10 to 13. Where two names touch, the earlier one is taken.
        if (offset <= n.offset + length && is_model_name(n.place->role)) {
            t.offset = n.offset;
            t.length = length;
            t.role = n.place->role;
            std::string_view written = text_of(a, n.offset, length);
            bool index = t.role == NAME_LOOP_INDEX || t.role == NAME_INDEX_USED;
            // Loop indexes keep their case and the other names are folded; same_name compares them
            // in the same two ways.
            t.key = index ? std::string(written) : name_folded(written);
            if (stands_for_declared(t))
                resolve(a, names, t);
            return true;
        }
    }
    for (const range_place& r : a.names.ranges) {
        // Each range is tried at its first name and then at its last; an end whose line is 0 is
        // not in the text and never matches.
        for (auto [at, length] : {std::pair{r.first_at, r.first_length}, {r.last_at, r.last_length}}) {
            std::size_t start = offset_of(a, at);
            if (at.line > 0 && start <= offset && offset <= start + static_cast<std::size_t>(length)) {
                t.offset = start;
                t.length = static_cast<std::size_t>(length);
                t.role = NAME_DECLARED;
                // The target is the one member written at this end, not the whole range: at the x3
                // of x3 to x7 the key is "x3".
                t.key = name_folded(text_of(a, start, t.length));
                t.in_range = true;
                resolve(a, names, t);
                return true;
            }
        }
    }
    return false;
}

bool is_declared_role(name_role role)
{
    return role == NAME_DECLARED || role == NAME_USED;
}

bool stands_for_declared(const target& t)
{
    // For these roles target_at has resolve fill the names and entries; a target of another role
    // has just its key.
    return is_declared_role(t.role) || t.role == NAME_BUILT;
}

std::vector<declaration> declarations_of(const analysis& a, const std::vector<placed_name>& names,
                                         const target& t)
{
    // Needs the sorted names that resolve left in `t`; without them nothing is found.
    return declarations_of_keys(a, names, t.names);
}

std::vector<occurrence> occurrences_of(const analysis& a, const std::vector<placed_name>& names,
                                       const target& t)
{
    std::vector<occurrence> found;
    for (const placed_name& n : names) {
        if (!same_name(a, n, t))
            continue;
        name_role role = n.place->role;
        bool definition = role == NAME_DECLARED || role == NAME_LOOP_INDEX || role == NAME_LOCAL;
        found.push_back({n.offset, n.offset + static_cast<std::size_t>(n.place->length), definition});
    }
    // A range is added as one span from its first name to its last, and counts as a definition.
    // Declarations without a range are left out, as the loop above has already taken them.
    if (stands_for_declared(t))
        for (const declaration& d : declarations_of(a, names, t))
            if (d.range != nullptr)
                found.push_back({d.offset, d.end, true});
    std::sort(found.begin(), found.end(), [](const occurrence& x, const occurrence& y) {
        return x.from < y.from || (x.from == y.from && x.to < y.to);
    });
    // An indexed name reaches several entries from one place.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const occurrence& x, const occurrence& y) {
                                return x.from == y.from && x.to == y.to;
                            }),
                found.end());
    return found;
}

// Gives the name with the case of the text, not folded, and an empty string where nothing declares
// the entry.
std::string entry_name(const analysis& a, const std::vector<placed_name>& names, int entry)
{
    for (const range_place& r : a.names.ranges) {
        // The member's distance from the first: entry 12 in a range from x3 with first entry 10
        // gives 2, and so the number 5.
        long long member = static_cast<long long>(entry) - r.first_entry;
        if (r.first_at.line > 0 && member >= 0 && member <= static_cast<long long>(r.last) - r.first)
            return std::string(text_of(a, offset_of(a, r.first_at), static_cast<std::size_t>(r.stem_length))) +
                   std::to_string(r.first + member);
    }
    for (const placed_name& n : names)
        if (n.place->role == NAME_DECLARED && n.place->entry == entry)
            return std::string(text_of(a, n.offset, static_cast<std::size_t>(n.place->length)));
    return {};
}

std::vector<const placed_name*> built_at(const std::vector<placed_name>& names, std::size_t offset)
{
    std::vector<const placed_name*> found;
    // The binary search needs `names` sorted by offset. The pointers returned lead into that
    // vector and hold only while it is unchanged.
    auto first = std::lower_bound(names.begin(), names.end(), offset,
                                  [](const placed_name& n, std::size_t at) { return n.offset < at; });
    for (auto n = first; n != names.end() && n->offset == offset; ++n)
        if (n->place->role == NAME_BUILT)
            found.push_back(&*n);
    return found;
}

bool same_name(const analysis& a, const placed_name& n, const target& t)
{
    name_role role = n.place->role;
    if (stands_for_declared(t)) {
        // An indexed name is matched by its entry, because its written text is not the name of the
        // variable it reaches; declared and used names are matched by their folded text.
        if (role == NAME_BUILT)
            return std::binary_search(t.entries.begin(), t.entries.end(), n.place->entry);
        if (!is_declared_role(role))
            return false;
        std::string written = name_folded(text_of(a, n.offset, static_cast<std::size_t>(n.place->length)));
        return std::binary_search(t.names.begin(), t.names.end(), written);
    }
    bool index = t.role == NAME_LOOP_INDEX || t.role == NAME_INDEX_USED;
    bool local = t.role == NAME_LOCAL || t.role == NAME_LOCAL_USED;
    // Definitions and uses of the same sort match each other; a target of any role left over
    // matches undeclared names alone.
    bool matches_role = index ? role == NAME_LOOP_INDEX || role == NAME_INDEX_USED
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
    // Every kind without a case above reads as a loop index, so a new kind needs its own case.
    default: return "loop index";
    }
}

const placed_name* loop_head_of(const analysis& a, const std::vector<placed_name>& names,
                                const target& t)
{
    // Later heads replace earlier ones, so the result is the nearest head of that spelling at or
    // before the target; a target that is itself a head finds itself. Null if there is none.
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

const placed_name* local_definition_of(const analysis& a, const std::vector<placed_name>& names,
                                       const target& t)
{
    // Takes the first definition in the list, wherever the target stands, and null if there is
    // none. `t.key` is already folded for a local name.
    for (const placed_name& n : names)
        if (n.place->role == NAME_LOCAL &&
            name_folded(text_of(a, n.offset, static_cast<std::size_t>(n.place->length))) == t.key)
            return &n;
    return nullptr;
}
