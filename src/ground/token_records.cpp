// The token records a language server's check keeps.
#include "ground/token_records.h"

#include <algorithm>

// Backs the one global store of token records. Short tokens of their own are packed by the
// header's inline path; joined or long ones come here, where the last record may grow. A length
// too large for the packed bits goes to a side list in record order, which the lookup searches by
// bisection.
token_record_store token_records;

namespace {

// Record `i` gets `length`: in its bits, or in the list of long tokens.
void set_length(kept_tokens& t, std::size_t i, std::uint64_t length)
{
    kept_token& r = t.records[i];
    token_kind kind = kind_of(r);
    if (length < kept_length_limit) {
        r.length_kind = static_cast<std::uint32_t>(length) << kept_kind_bits | kind;
        return;
    }
    // The limit itself marks a length held in the list. Only the last record ever grows, so an
    // entry it already has is the list's last.
    r.length_kind = kept_length_limit << kept_kind_bits | kind;
    if (!t.long_ones.empty() && t.long_ones.back().index == i)
        t.long_ones.back().length = length;
    else
        t.long_ones.push_back({i, length});
}

} // namespace

kept_record kept_record_at(const kept_tokens& t, std::size_t i)
{
    const kept_token& r = t.records[i];
    kept_record record{kind_of(r), r.offset, r.length_kind >> kept_kind_bits};
    if (record.length == kept_length_limit) {
        auto found = std::lower_bound(t.long_ones.begin(), t.long_ones.end(), i,
                                      [](const long_token& l, std::size_t at) { return l.index < at; });
        if (found != t.long_ones.end() && found->index == i)
            record.length = found->length;
    }
    return record;
}

void keep_token_records()
{
    token_records.kept = true;
    token_records.read = true;
}

void keep_joined_or_long_record(const token_record& record, bool joins)
{
    kept_tokens& t = token_records.tokens;
    auto end = static_cast<std::uint64_t>(record.offset) + static_cast<std::uint64_t>(record.length);
    if (record.offset < 0 || record.length < 0 || end >= kept_offset_limit)
        return;
    if (joins && !t.records.empty()) {
        // Nothing but carriage returns, which the scanner drops, can
        // stand between the pieces of one comment or copied statement.
        std::size_t last = t.records.size() - 1;
        if (kind_of(t.records[last]) == record.kind) {
            // The length runs from the last record's start, so a gap counts too: 5 bytes at 10
            // joined by 3 at 17 give 20 - 10 = 10.
            set_length(t, last, end - t.records[last].offset);
            return;
        }
    }
    // Pushed with its kind alone, since set_length reads the kind back from the record.
    t.records.push_back({static_cast<std::uint32_t>(record.offset), record.kind});
    set_length(t, t.records.size() - 1, static_cast<std::uint64_t>(record.length));
}

kept_tokens take_token_records()
{
    kept_tokens taken;
    // Empties the records but leaves `kept` and `read` as they were.
    std::swap(taken, token_records.tokens);
    return taken;
}

void reset_token_records()
{
    token_records = token_record_store();
}
