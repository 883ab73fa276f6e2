// The records of a worker's report, described once.
#include "lsp/check_records.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "lsp/streams.h"

namespace {

constexpr std::uint32_t begin_mark = 0x4b564132; // "KVA2"
constexpr std::uint32_t end_mark = 0x454e4421;   // "END!"

// The fields of each record in the order they are sent: `io` is the writer,
// the reader or the measure of a record's least size.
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
void fields(Io& io, analysis& a)
{
    io.list(a.findings);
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
}

using count = std::uint64_t;

// The bytes of a record whose texts and lists are empty, and whether it is
// numbers only (no texts, lists or truth values).
struct measure {
    std::size_t size = 0;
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
    void text(std::string&)
    {
        size += sizeof(count);
        numbers_only = false;
    }
    template <class T>
    void list(std::vector<T>&)
    {
        size += sizeof(count);
        numbers_only = false;
    }
    void bits(std::vector<bool>&)
    {
        size += sizeof(count);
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
    return measure_of<T>().size;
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
        auto raw = static_cast<std::underlying_type_t<E>>(v);
        if (static_cast<long long>(raw) < 0 || raw > static_cast<std::underlying_type_t<E>>(last))
            failed = true;
    }
    // A choice in the low `bits` of a number.
    template <class T>
    void choice_bits(T& v, unsigned bits, std::uint32_t last)
    {
        failed = failed | ((v & ((T{1} << bits) - 1)) > last);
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

// Reads the records back; `failed` once anything is out of place.
struct reader {
    const std::string& data;
    std::size_t at = 0;
    bool failed = false;

    template <class T>
    void number(T& v)
    {
        if (failed || data.size() - at < sizeof v) {
            failed = true;
            return;
        }
        if constexpr (std::is_same_v<T, bool>) {
            unsigned char c = static_cast<unsigned char>(data[at]);
            failed = c > 1;
            v = c == 1;
        } else {
            std::memcpy(&v, data.data() + at, sizeof v);
        }
        at += sizeof v;
    }
    template <class E>
    void choice(E& v, E last)
    {
        std::underlying_type_t<E> raw{};
        number(raw);
        if (static_cast<long long>(raw) < 0 || raw > static_cast<std::underlying_type_t<E>>(last))
            failed = true;
        else
            v = static_cast<E>(raw);
    }
    template <class T>
    void choice_bits(T& v, unsigned bits, std::uint32_t last)
    {
        number(v);
        if ((v & ((T{1} << bits) - 1)) > last)
            failed = true;
    }
    // A count of elements of at least `size` bytes each, that the rest holds.
    std::size_t elements(std::size_t size)
    {
        count n = 0;
        number(n);
        if (failed || n > (data.size() - at) / size) {
            failed = true;
            return 0;
        }
        return static_cast<std::size_t>(n);
    }
    void text(std::string& t)
    {
        std::size_t n = elements(1);
        t.assign(data, at, n);
        at += n;
    }
    template <class T>
    void list(std::vector<T>& v)
    {
        v.resize(elements(least_size<T>()));
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (sent_as_bytes<T>()) {
                if (!v.empty())
                    std::memcpy(v.data(), data.data() + at, v.size() * sizeof(T));
                at += v.size() * sizeof(T);
                choices_within check;
                for (T& e : v)
                    fields(check, e);
                failed = failed || check.failed;
                return;
            }
        }
        for (T& e : v) {
            if (failed)
                return;
            fields(*this, e);
        }
    }
    void bits(std::vector<bool>& v)
    {
        v.resize(elements(sizeof(bool)));
        for (std::size_t i = 0; i < v.size() && !failed; ++i) {
            bool b = false;
            number(b);
            v[i] = b;
        }
    }
};

} // namespace

bool send_analysis(int fd, analysis& a)
{
    writer w{fd};
    std::uint32_t mark = begin_mark;
    w.number(mark);
    fields(w, a);
    mark = end_mark;
    w.number(mark);
    w.flush();
    return !w.failed;
}

bool receive_analysis(const std::string& data, analysis& a)
{
    reader r{data};
    std::uint32_t mark = 0;
    r.number(mark);
    if (mark != begin_mark)
        return false;
    fields(r, a);
    r.number(mark);
    return !r.failed && mark == end_mark && r.at == data.size();
}
