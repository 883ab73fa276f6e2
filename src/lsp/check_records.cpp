// The records of a worker's report, described once.
#include "lsp/check_records.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "lsp/streams.h"

namespace {

constexpr std::uint32_t begin_mark = 0x4b564133; // "KVA3"
constexpr std::uint32_t end_mark = 0x454e4421;   // "END!"

// The fields of each record in the order they are sent: `io` is the writer,
// the reader or the measure of records.
template <class Io>
void fields(Io& io, int& n)
{
    io.number(n);
}

template <class Io>
void fields(Io& io, source_position& p)
{
    io.number(p.line);
    io.number(p.column);
}

template <class Io>
void fields(Io& io, finding_record& f)
{
    fields(io, f.at);
    io.number(f.error);
    io.text(f.text);
}

template <class Io>
void fields(Io& io, name_place& p)
{
    fields(io, p.at);
    io.number(p.length);
    io.number(p.kind);
    io.choice(p.role, last_name_role);
    io.number(p.entry);
}

template <class Io>
void fields(Io& io, range_place& r)
{
    fields(io, r.first_at);
    io.number(r.first_length);
    fields(io, r.last_at);
    io.number(r.last_length);
    io.number(r.stem_length);
    io.number(r.first);
    io.number(r.last);
    io.number(r.kind);
    io.number(r.first_entry);
}

template <class Io>
void fields(Io& io, statement_place& p)
{
    fields(io, p.at);
    fields(io, p.end);
}

template <class Io>
void fields(Io& io, assignment_place& p)
{
    fields(io, p.at);
    io.number(p.length);
    io.text(p.value);
}

template <class Io>
void fields(Io& io, kept_token& t)
{
    io.number(t.offset);
    io.choice_bits(t.length_kind, kept_kind_bits, TOKEN_COPIED);
}

template <class Io>
void fields(Io& io, long_token& t)
{
    io.number(t.index);
    io.number(t.length);
}

template <class Io>
void fields(Io& io, text_span& s)
{
    io.number(s.from);
    io.number(s.to);
}

// The two parts of a report: what the diagnostics need, and the rest.
const auto findings_part = [](auto& io, analysis& a) {
    io.list(a.findings);
    io.list(a.marks);
};

const auto rest_part = [](auto& io, analysis& a) {
    name_index& n = a.names;
    io.list(n.names);
    io.list(n.ranges);
    io.list(n.statements);
    io.list(n.model_items);
    fields(io, n.model_end);
    io.list(n.assignments);
    io.bits(n.built);
    io.list(a.numbers);
    io.list(a.tokens.long_ones);
    io.list(a.tokens.records);
};

using count = std::uint64_t;

// The bytes that records take in a report, and whether they are numbers
// only (no texts, lists or truth values); of a record whose texts and lists
// are empty, its least size.
struct measure {
    std::uint64_t size = 0;
    bool numbers_only = true;
    template <class T>
    void number(T&)
    {
        size += sizeof(T);
        numbers_only = numbers_only && !std::is_same_v<T, bool>;
    }
    template <class E>
    void choice(E&, E)
    {
        size += sizeof(E);
    }
    template <class T>
    void choice_bits(T& v, unsigned, std::uint32_t)
    {
        number(v);
    }
    void text(std::string& t)
    {
        size += sizeof(count) + t.size();
        numbers_only = false;
    }
    template <class T>
    void list(std::vector<T>& v);
    void bits(std::vector<bool>& v)
    {
        size += sizeof(count) + v.size() * sizeof(bool);
        numbers_only = false;
    }
};

template <class T>
measure measure_of()
{
    T empty{};
    measure m;
    fields(m, empty);
    return m;
}

template <class T>
std::size_t least_size()
{
    return static_cast<std::size_t>(measure_of<T>().size);
}

// Whether a list of such records goes as the bytes of the records in
// memory: numbers only, in fields that leave no room between them.
template <class T>
bool sent_as_bytes()
{
    if constexpr (std::is_trivially_copyable_v<T>) {
        static const measure m = measure_of<T>();
        return m.numbers_only && m.size == sizeof(T);
    }
    return false;
}

template <class T>
void measure::list(std::vector<T>& v)
{
    size += sizeof(count);
    numbers_only = false;
    if (sent_as_bytes<T>()) {
        size += v.size() * sizeof(T);
        return;
    }
    for (T& e : v)
        fields(*this, e);
}

// Whether the value of a choice whose last one is `last` is none of them.
template <class E>
bool beyond(std::underlying_type_t<E> raw, E last)
{
    return static_cast<long long>(raw) < 0 || raw > static_cast<std::underlying_type_t<E>>(last);
}

// Whether a choice in the low `bits` of a number is beyond `last`.
template <class T>
bool bits_beyond(T v, unsigned bits, std::uint32_t last)
{
    return (v & ((T{1} << bits) - 1)) > last;
}

// The choices of records that came as bytes, each within its range.
struct choices_within {
    bool failed = false;
    template <class T>
    void number(T&)
    {
    }
    template <class E>
    void choice(E& v, E last)
    {
        failed = failed || beyond(static_cast<std::underlying_type_t<E>>(v), last);
    }
    template <class T>
    void choice_bits(T& v, unsigned bits, std::uint32_t last)
    {
        failed = failed || bits_beyond(v, bits, last);
    }
    void text(std::string&) {}
    template <class T>
    void list(std::vector<T>&)
    {
    }
    void bits(std::vector<bool>&) {}
};

// Hands its bytes to a descriptor in blocks.
struct writer {
    int fd;
    std::vector<char> block = std::vector<char>(std::size_t(1) << 16);
    std::size_t used = 0;
    bool failed = false;

    void flush()
    {
        if (!failed && !write_stream(fd, block.data(), used))
            failed = true;
        used = 0;
    }
    void bytes(const void* data, std::size_t size)
    {
        // An empty list has no data to copy from.
        if (size == 0)
            return;
        const char* from = static_cast<const char*>(data);
        // What fills a block or more goes out as it lies, after what waits.
        if (size >= block.size()) {
            flush();
            if (!failed && !write_stream(fd, from, size))
                failed = true;
            return;
        }
        while (size > block.size() - used) {
            std::size_t part = block.size() - used;
            std::memcpy(block.data() + used, from, part);
            used += part;
            from += part;
            size -= part;
            flush();
        }
        std::memcpy(block.data() + used, from, size);
        used += size;
    }
    template <class T>
    void number(T& v)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "a number");
        bytes(&v, sizeof v);
    }
    template <class E>
    void choice(E& v, E)
    {
        number(v);
    }
    template <class T>
    void choice_bits(T& v, unsigned, std::uint32_t)
    {
        number(v);
    }
    void text(std::string& t)
    {
        count n = t.size();
        number(n);
        bytes(t.data(), t.size());
    }
    template <class T>
    void list(std::vector<T>& v)
    {
        count n = v.size();
        number(n);
        if (sent_as_bytes<T>()) {
            bytes(v.data(), v.size() * sizeof(T));
            return;
        }
        for (T& e : v)
            fields(*this, e);
    }
    void bits(std::vector<bool>& v)
    {
        count n = v.size();
        number(n);
        for (bool b : v)
            number(b);
    }
};

// Reads the records of a part of `left` bytes back; `failed` once anything
// is out of place.
struct reader {
    report_input& in;
    std::uint64_t left;
    bool failed = false;

    // Takes the next `size` bytes of the part into `to`: what waits in the
    // block first, a large rest straight into its place.
    void take(void* to, std::size_t size)
    {
        if (failed || size > left) {
            failed = true;
            return;
        }
        left -= size;
        char* into = static_cast<char*>(to);
        while (size > 0) {
            if (in.at == in.held) {
                in.at = in.held = 0;
                if (size >= in.block.size()) {
                    std::size_t n = in.read(into, size);
                    failed = n == 0;
                    if (failed)
                        return;
                    into += n;
                    size -= n;
                    continue;
                }
                in.held = in.read(in.block.data(), in.block.size());
                failed = in.held == 0;
                if (failed)
                    return;
            }
            std::size_t n = std::min(size, in.held - in.at);
            std::memcpy(into, in.block.data() + in.at, n);
            in.at += n;
            into += n;
            size -= n;
        }
    }
    template <class T>
    void number(T& v)
    {
        if constexpr (std::is_same_v<T, bool>) {
            unsigned char c = 0;
            take(&c, 1);
            failed = failed || c > 1;
            v = c == 1;
        } else {
            take(&v, sizeof v);
        }
    }
    template <class E>
    void choice(E& v, E last)
    {
        std::underlying_type_t<E> raw{};
        number(raw);
        if (beyond(raw, last))
            failed = true;
        else
            v = static_cast<E>(raw);
    }
    template <class T>
    void choice_bits(T& v, unsigned bits, std::uint32_t last)
    {
        number(v);
        failed = failed || bits_beyond(v, bits, last);
    }
    // A count of elements of at least `size` bytes each, that the rest of
    // the part holds.
    std::size_t elements(std::size_t size)
    {
        count n = 0;
        number(n);
        if (failed || n > left / size) {
            failed = true;
            return 0;
        }
        return static_cast<std::size_t>(n);
    }
    // `n` elements as their bytes, into room for all of them whose pages
    // are taken only as the bytes come.
    template <class C>
    void fill(C& c, std::size_t n)
    {
        using T = typename C::value_type;
        constexpr std::size_t step = std::max<std::size_t>(1, (std::size_t(1) << 20) / sizeof(T));
        c.clear();
        c.reserve(n);
        while (c.size() < n && !failed) {
            std::size_t have = c.size();
            std::size_t more = std::min(n - have, step);
            c.resize(have + more);
            take(&c[have], more * sizeof(T));
        }
    }
    void text(std::string& t)
    {
        fill(t, elements(1));
    }
    template <class T>
    void list(std::vector<T>& v)
    {
        std::size_t n = elements(least_size<T>());
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (sent_as_bytes<T>()) {
                fill(v, n);
                choices_within check;
                for (T& e : v)
                    fields(check, e);
                failed = failed || check.failed;
                return;
            }
        }
        v.clear();
        v.reserve(n);
        for (std::size_t i = 0; i < n && !failed; ++i) {
            v.emplace_back();
            fields(*this, v.back());
        }
    }
    void bits(std::vector<bool>& v)
    {
        std::size_t n = elements(sizeof(bool));
        v.clear();
        for (std::size_t i = 0; i < n && !failed; ++i) {
            bool b = false;
            number(b);
            v.push_back(b);
        }
    }
};

// Writes a part: its length, then its records.
template <class Part>
void send_part(writer& w, analysis& a, Part part)
{
    measure m;
    part(m, a);
    count length = m.size;
    w.number(length);
    part(w, a);
}

bool mark_read(report_input& in, std::uint32_t mark)
{
    reader r{in, sizeof mark};
    std::uint32_t got = 0;
    r.number(got);
    return !r.failed && got == mark;
}

// Reads a part: its length, then its records, which must fill it.
template <class Part>
bool receive_part(report_input& in, analysis& a, Part part)
{
    reader head{in, sizeof(count)};
    count length = 0;
    head.number(length);
    if (head.failed)
        return false;
    reader r{in, length};
    // Room for a count that no worker could have sent is not to be had.
    try {
        part(r, a);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return !r.failed && r.left == 0;
}

} // namespace

bool send_analysis(int fd, analysis& a)
{
    writer w{fd};
    std::uint32_t mark = begin_mark;
    w.number(mark);
    send_part(w, a, findings_part);
    // The diagnostics need no more: they go out while the rest is written.
    w.flush();
    send_part(w, a, rest_part);
    mark = end_mark;
    w.number(mark);
    w.flush();
    return !w.failed;
}

bool receive_findings(report_input& in, analysis& a)
{
    if (!mark_read(in, begin_mark) || !receive_part(in, a, findings_part) ||
        a.marks.size() != a.findings.size())
        return false;
    return std::all_of(a.marks.begin(), a.marks.end(),
                       [&](const text_span& m) { return m.from <= m.to && m.to <= a.text.size(); });
}

bool receive_rest(report_input& in, analysis& a)
{
    return receive_part(in, a, rest_part) && mark_read(in, end_mark);
}
