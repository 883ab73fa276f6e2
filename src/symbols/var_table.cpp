// Variable table: declaration-order storage, a hash of the names, and the
// table order, sorted when a list in that order is asked for.
#include "symbols/var_table.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

std::deque<var> var_list;
int var_nbr = 0;

// Lookups go through an open-addressing hash of the names folded to lower
// case; among names equal ignoring case, the latest entry is the one found.
// Each slot keeps 32 bits of its name's hash, so that probing past other
// names and growing the table rarely reads the entries themselves; the
// entry is kept as its place in var_list, so that a slot takes 8 bytes.
namespace {

struct slot {
    std::uint32_t place = 0; // 1 + the entry's place in var_list; 0 when empty
    std::uint32_t hash = 0;
    var* entry() const { return place != 0 ? &var_list[place - 1] : nullptr; }
};

constexpr std::size_t first_hash_size = 1024;

// Names that end in a number (y17, x_3, b12, q007) are found through that
// number instead of the hash, which keeps the lookups of a model that
// refers to neighbouring variables close together in memory.
//
// by_number[n - number_base] holds the latest entry whose name ends in n,
// with what a lookup must tell and hand on: the stem before the number and
// the count of digits (y07 and y7 share the number, not the name), the
// kind, and the number within its kind. A stem of up to seven characters
// is known by its place among such stems, so that a lookup of its names
// compares small numbers and reads no entry; a longer stem is marked as
// such, and a lookup compares the entry's name. Each entry links to the
// next older one with the same number, which a lookup of a name the latest
// one does not have compares by name. When the index would be less than a
// quarter full, or the short stems outgrow their field, it is given up for
// good and its names go into the hash.
struct number_slot {
    var* entry = nullptr; // null when empty
    int nbr = 0;          // a copy of entry->nbr (see var_numbers_set)
    // stem << 12 | digits << 8 | kind as a byte; the stem is 1 + the
    // place of a short stem, 0 for a long one.
    std::uint32_t key = 0;
};


// The short stems, in an open-addressing hash. Each is one word: its
// characters folded to lower case, one per byte from the lowest, and its
// length in the top byte, so that no word is 0.
constexpr std::size_t short_stem = 7;
constexpr std::uint32_t most_stems = (1u << 20) - 1;
struct stem_slot {
    std::uint64_t word = 0;  // 0 when empty
    std::uint32_t place = 0; // 1 + the stem's place
};
constexpr std::size_t first_stems_size = 64;

// A name split as a stem and the number after it.
struct numbered_name {
    std::string_view stem;
    std::uint32_t number = 0;
    std::uint32_t digits = 0;
};

// The table's indices besides var_list and var_nbr.
struct var_table_state {
    // Every entry, the first `by_name_sorted` of them in table order and
    // the rest in declaration order.
    std::vector<var*> by_name;
    std::size_t by_name_sorted = 0;
    // Entries per kind code.
    int kinds[KIND_PARAM + 1] = {};
    // The hash of the names, and how many it holds.
    std::vector<slot> var_hash = std::vector<slot>(first_hash_size);
    std::size_t hashed = 0;
    // The index by number (above) and its short stems.
    std::vector<number_slot> by_number;
    std::uint32_t number_base = 0;
    std::size_t numbered_names = 0;
    bool numbers_given_up = false;
    std::vector<stem_slot> stem_hash = std::vector<stem_slot>(first_stems_size);
    std::uint32_t stems = 0;
};

var_table_state table;

} // namespace

static unsigned char fold(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

static std::uint32_t name_hash(std::string_view name)
{
    // Setting bit 5 folds A-Z to a-z and leaves digits alone; that it may
    // make other characters alike only costs a comparison.
    std::size_t h = 14695981039346656037ull;
    for (char c : name)
        h = (h ^ (static_cast<unsigned char>(c) | 0x20u)) * 1099511628211ull;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

static bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Most names are written as declared.
    return a == b || var_comp(a, b) == 0;
}

// The slot that holds `name`, whose hash is h, or the empty slot where it
// would go.
static std::size_t hash_slot(std::string_view name, std::uint32_t h)
{
    std::size_t mask = table.var_hash.size() - 1;
    std::size_t i = h & mask;
    while (table.var_hash[i].place != 0 &&
           (table.var_hash[i].hash != h || !same_name(table.var_hash[i].entry()->name, name)))
        i = (i + 1) & mask;
    return i;
}

static void hash_insert(var* entry)
{
    // At most three quarters full: probes stay short, and they only read
    // the slots.
    if (4 * (table.hashed + 1) > 3 * table.var_hash.size()) {
        std::vector<slot> old(table.var_hash.size() * 2);
        old.swap(table.var_hash);
        std::size_t mask = table.var_hash.size() - 1;
        for (const slot& s : old) {
            if (s.place == 0)
                continue;
            // Names in the old table are distinct ignoring case.
            std::size_t i = s.hash & mask;
            while (table.var_hash[i].place != 0)
                i = (i + 1) & mask;
            table.var_hash[i] = s;
        }
    }
    std::uint32_t h = name_hash(entry->name);
    slot& place = table.var_hash[hash_slot(entry->name, h)];
    if (place.place == 0)
        ++table.hashed;
    place.place = static_cast<std::uint32_t>(entry->id) + 1;
    place.hash = h;
}

int var_comp(std::string_view a, std::string_view b)
{
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Equal characters are equal folded: only a difference needs folding.
        if (a[i] == b[i])
            continue;
        unsigned char ca = fold(a[i]);
        unsigned char cb = fold(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Splits a name that ends in one to nine digits after at least one other
// character; false when it ends otherwise.
static inline bool split_numbered(std::string_view name, numbered_name& split)
{
    std::size_t start = name.size();
    std::uint32_t n = 0;
    std::uint32_t scale = 1; // wraps past nine digits, which are refused
    while (start > 0) {
        unsigned digit = static_cast<unsigned char>(name[start - 1]) - unsigned{'0'};
        if (digit > 9)
            break;
        n += digit * scale;
        scale *= 10;
        --start;
    }
    std::size_t digits = name.size() - start;
    if (digits == 0 || digits > 9 || start == 0)
        return false;
    split.stem = name.substr(0, start);
    split.number = n;
    split.digits = static_cast<std::uint32_t>(digits);
    return true;
}

// The word of a short stem; 0 for a long one.
static inline std::uint64_t stem_word(std::string_view stem)
{
    if (stem.size() > short_stem)
        return 0;
    std::uint64_t w = std::uint64_t{stem.size()} << 56;
    for (std::size_t i = 0; i < stem.size(); ++i)
        w |= std::uint64_t{fold(stem[i])} << (8 * i);
    return w;
}

// The slot of the stems' hash that holds the word, or the empty one where
// it would go.
static inline std::size_t stem_slot_of(std::uint64_t word)
{
    std::size_t mask = table.stem_hash.size() - 1;
    std::size_t i = static_cast<std::size_t>((word * 0x9e3779b97f4a7c15ull) >> 32) & mask;
    while (table.stem_hash[i].word != 0 && table.stem_hash[i].word != word)
        i = (i + 1) & mask;
    return i;
}

// The stem's mark in a slot key: 1 + the place of a short stem, kept now
// if it is new; 0 for a long one.
static std::uint32_t keep_stem(std::uint64_t word)
{
    if (word == 0)
        return 0;
    std::size_t i = stem_slot_of(word);
    if (table.stem_hash[i].word != 0)
        return table.stem_hash[i].place;
    table.stem_hash[i] = {word, ++table.stems};
    if (2 * table.stems > table.stem_hash.size()) {
        std::vector<stem_slot> old(table.stem_hash.size() * 2);
        old.swap(table.stem_hash);
        for (const stem_slot& s : old)
            if (s.word != 0)
                table.stem_hash[stem_slot_of(s.word)] = s;
    }
    return table.stems;
}

// What a slot key holds of a name of this stem mark and digits.
static std::uint32_t slot_key(std::uint32_t stem, std::uint32_t digits)
{
    return stem << 4 | digits;
}

static void give_up_numbers()
{
    table.numbers_given_up = true;
    std::vector<number_slot>().swap(table.by_number);
    std::vector<stem_slot>().swap(table.stem_hash);
    // In declaration order, so that the latest of equal names stays found.
    numbered_name split;
    for (var& entry : var_list)
        if (split_numbered(entry.name, split))
            hash_insert(&entry);
}

// Enters the name in the index by number and returns true; false, entering
// nothing, when the name ends in no number or the index is given up.
static bool number_insert(var& entry)
{
    numbered_name split;
    if (table.numbers_given_up || !split_numbered(entry.name, split))
        return false;
    std::uint32_t n = split.number;
    if (table.by_number.empty())
        table.number_base = n;
    std::uint64_t low = n < table.number_base ? n : table.number_base;
    std::uint64_t high = std::max<std::uint64_t>(table.number_base + table.by_number.size(), n + std::uint64_t{1});
    ++table.numbered_names;
    std::uint64_t word = stem_word(split.stem);
    if ((high - low > 1024 && 4 * table.numbered_names < high - low) ||
        (word != 0 && table.stems == most_stems && table.stem_hash[stem_slot_of(word)].word == 0)) {
        give_up_numbers();
        return false;
    }
    std::uint32_t stem = keep_stem(word);
    if (n < table.number_base) {
        // Room below as well, as much as there is above, so that names
        // declared downwards move the index a few times only.
        std::uint32_t grow = std::max<std::uint32_t>(table.number_base - n,
                                                     static_cast<std::uint32_t>(table.by_number.size()));
        std::uint32_t new_base = table.number_base > grow ? table.number_base - grow : 0;
        table.by_number.insert(table.by_number.begin(), table.number_base - new_base, number_slot());
        table.number_base = new_base;
    } else if (n - table.number_base >= table.by_number.size()) {
        table.by_number.resize(static_cast<std::size_t>(n - table.number_base) + 1);
    }
    number_slot& head = table.by_number[n - table.number_base];
    if (head.entry != nullptr)
        entry.same_number = static_cast<std::uint32_t>(head.entry->id) + 1;
    head.entry = &entry;
    head.nbr = entry.nbr;
    head.key = slot_key(stem, split.digits) << 8 | static_cast<unsigned char>(entry.endo_exo);
    return true;
}

void add_var(std::string_view name, int endo_exo)
{
    var& entry = var_list.emplace_back();
    entry.name = std::string(name);
    entry.endo_exo = static_cast<signed char>(endo_exo);
    entry.id = var_nbr++;
    table.by_name.push_back(&entry);
    if (endo_exo >= 0 && endo_exo <= KIND_PARAM)
        ++table.kinds[endo_exo];
    if (!number_insert(entry))
        hash_insert(&entry);
}

void reset_var_table()
{
    var_list.clear();
    var_list.shrink_to_fit();
    var_nbr = 0;
    table = var_table_state();
}

void var_numbers_set()
{
    for (number_slot& s : table.by_number)
        if (s.entry != nullptr)
            s.nbr = s.entry->nbr;
}

// Reads the decimal digits at the start of `s`; false when there are none
// or the value does not fit an int.
static bool read_number(std::string_view s, int& value)
{
    long long v = 0;
    std::size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > INT_MAX)
            return false;
    }
    if (i == 0)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool read_name_range(std::string_view name1, std::string_view name2, name_range& range)
{
    std::size_t prefix = 0;
    while (prefix < name1.size() && prefix < name2.size() && name1[prefix] == name2[prefix])
        ++prefix;
    int first = 0;
    int last = 0;
    if (prefix >= name1.size() || name1[prefix] < '0' || name1[prefix] > '9' ||
        !read_number(name1.substr(prefix), first) || !read_number(name2.substr(prefix), last) ||
        last < first)
        return false;
    range = {name1.substr(0, prefix), first, last};
    return true;
}

std::string range_member(const name_range& range, long long n)
{
    return std::string(range.stem) + std::to_string(n);
}

static bool name_before(const var* a, const var* b)
{
    return var_comp(a->name, b->name) < 0;
}

namespace {

// What sorting compares: 16 characters of a name folded to lower case, from
// a given place on, in two numbers whose order is the order of the
// characters (a name that ends sooner is filled with zeros, which sort
// first), and the entry's place among the entries being sorted. The names
// are folded once into one contiguous text, in declaration order, so that
// comparisons read no entries, which lie all over memory, and a later pass
// over names that agree in all 16 characters reads only that text.
struct name_key {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::size_t at = 0;      // where the folded name begins in the text
    std::uint32_t size = 0;  // its length
    std::uint32_t order = 0; // its place in declaration order
};

void fill_key(name_key& k, const std::string& text, std::size_t from)
{
    k.high = 0;
    k.low = 0;
    const char* name = text.data() + k.at;
    for (std::size_t i = 0; i < 16 && from + i < k.size; ++i) {
        std::uint64_t c = static_cast<unsigned char>(name[from + i]);
        if (i < 8)
            k.high |= c << (56 - 8 * i);
        else
            k.low |= c << (56 - 8 * (i - 8));
    }
}

bool key_before(const name_key& a, const name_key& b)
{
    if (a.high != b.high)
        return a.high < b.high;
    if (a.low != b.low)
        return a.low < b.low;
    return a.order < b.order;
}

// Sorts keys[first, last), whose names agree in their first `from`
// characters, into table order; equal names keep their declaration order.
void sort_keys(std::vector<name_key>& keys, const std::string& text, std::size_t first,
               std::size_t last, std::size_t from)
{
    for (std::size_t i = first; i < last; ++i) {
        // After the first pass the keys are in name order, and their
        // names lie all over the text: each is fetched some steps ahead.
        if (i + 8 < last)
            __builtin_prefetch(text.data() + keys[i + 8].at + from);
        fill_key(keys[i], text, from);
    }
    auto begin = keys.begin();
    std::sort(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(last),
              key_before);
    // Runs that agree in these 16 characters as well: the same name, or
    // names that go on and are told apart further on.
    std::size_t run = first;
    while (run < last) {
        std::size_t next = run + 1;
        while (next < last && keys[next].high == keys[run].high && keys[next].low == keys[run].low)
            ++next;
        bool longer = false;
        for (std::size_t i = run; next - run > 1 && i < next && !longer; ++i)
            longer = keys[i].size > from + 16;
        if (longer)
            sort_keys(keys, text, run, next, from + 16);
        run = next;
    }
}

} // namespace

// When the entries added since the last sort form a few runs already in
// table order (names declared in order, or a few ranges), merges the runs
// and returns true; returns false, changing nothing, when there are more.
static bool merge_sorted_runs()
{
    constexpr std::size_t most_runs = 8;
    std::vector<std::size_t> starts{table.by_name_sorted};
    for (std::size_t i = table.by_name_sorted + 1; i < table.by_name.size(); ++i) {
        if (name_before(table.by_name[i], table.by_name[i - 1])) {
            if (starts.size() == most_runs)
                return false;
            starts.push_back(i);
        }
    }
    // Merging keeps the older entries first among equal names.
    auto at = [](std::size_t i) { return table.by_name.begin() + static_cast<std::ptrdiff_t>(i); };
    starts.push_back(table.by_name.size());
    for (std::size_t r = 0; r + 1 < starts.size(); ++r)
        std::inplace_merge(at(0), at(starts[r]), at(starts[r + 1]), name_before);
    table.by_name_sorted = table.by_name.size();
    return true;
}

const std::vector<var*>& vars_by_name()
{
    if (table.by_name_sorted < table.by_name.size() && !merge_sorted_runs()) {
        std::vector<name_key> keys(table.by_name.size() - table.by_name_sorted);
        std::string text;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string& name = table.by_name[table.by_name_sorted + i]->name;
            keys[i].at = text.size();
            keys[i].size = static_cast<std::uint32_t>(name.size());
            keys[i].order = static_cast<std::uint32_t>(i);
            for (char c : name)
                text.push_back(static_cast<char>(fold(c)));
        }
        sort_keys(keys, text, 0, keys.size(), 0);
        // The entries in their new order, read back through their places.
        std::vector<var*> sorted(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            sorted[i] = table.by_name[table.by_name_sorted + keys[i].order];
        std::copy(sorted.begin(), sorted.end(),
                  table.by_name.begin() + static_cast<std::ptrdiff_t>(table.by_name_sorted));
        // Merging keeps the older entries first among equal names.
        auto middle = table.by_name.begin() + static_cast<std::ptrdiff_t>(table.by_name_sorted);
        std::inplace_merge(table.by_name.begin(), middle, table.by_name.end(), name_before);
        table.by_name_sorted = table.by_name.size();
    }
    return table.by_name;
}

int kind_count(int endo_exo)
{
    return endo_exo >= 0 && endo_exo <= KIND_PARAM ? table.kinds[endo_exo] : 0;
}

// What a lookup finds of an entry, read from the entry.
static var_ref entry_ref(var* entry)
{
    if (entry == nullptr)
        return {};
    return {entry, entry->nbr, entry->endo_exo};
}

// The slow ways of a lookup, kept out of its common one, which then saves
// and restores fewer registers: the hash, and the older entries whose
// names end in the same number as the latest one.
[[gnu::noinline]] static var_ref hash_lookup(std::string_view key)
{
    return entry_ref(table.var_hash[hash_slot(key, name_hash(key))].entry());
}

[[gnu::noinline]] static var_ref older_lookup(const var& latest, std::string_view key)
{
    for (std::uint32_t p = latest.same_number; p != 0; p = var_list[p - 1].same_number)
        if (same_name(var_list[p - 1].name, key))
            return entry_ref(&var_list[p - 1]);
    return {};
}

var_ref var_lookup(std::string_view key)
{
    // A loop index shadows an older entry of the same name: the latest
    // entry comes first in either index.
    numbered_name split;
    if (table.numbers_given_up || !split_numbered(key, split))
        return hash_lookup(key);
    std::uint32_t n = split.number;
    if (n < table.number_base || n - table.number_base >= table.by_number.size())
        return {};
    std::uint64_t word = stem_word(split.stem);
    std::uint32_t stem = 0;
    if (word != 0) {
        stem = table.stem_hash[stem_slot_of(word)].place;
        if (stem == 0)
            return {};
    }
    const number_slot& head = table.by_number[n - table.number_base];
    if (head.entry == nullptr)
        return {};
    // A long stem is told by the name itself.
    if (head.key >> 8 == slot_key(stem, split.digits) &&
        (stem != 0 || same_name(head.entry->name, key)))
        return {head.entry, head.nbr, static_cast<signed char>(head.key & 0xffu)};
    return older_lookup(*head.entry, key);
}

var* var_search(std::string_view key)
{
    return var_lookup(key).entry;
}
