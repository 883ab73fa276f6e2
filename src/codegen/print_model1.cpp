// The residual procedures _ff and _fff.
#include "codegen/model_writer.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "codegen/token_checks.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/held_model.h"
#include "symbols/incidence.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

using namespace std::string_view_literals;

// Writes the held equations of _ff (flag_steady 0) or _fff, each after
// its residual's element "z[k] = " (a '#' line goes without one). A
// model writes millions of pieces, most a few characters long, so they
// are composed in place through the writer's cursor.
struct equation_writer {
    output_cursor out;
    int flag_steady = 0;
    int k = 1;
    bool open = false;

    // Room for every piece but a long text: a variable reference, of at
    // most 33 characters ("_recur[_it", an offset of 11, ",", a number
    // of 10, "]"); a text of up to `short_text_limit` characters; a run,
    // copied in 32; and a break before any of them.
    static constexpr std::size_t short_text_limit = 40;
    static constexpr std::size_t room = 48;

    void equation(bool pound)
    {
        if (open)
            out.put_lines(";\n");
        open = true;
        if (pound)
            return;
        out.reserve(room);
        out.put("z[");
        out.reserve(room);
        char* at = out.next;
        out.composed(static_cast<std::size_t>(put_decimal(at, static_cast<std::uint32_t>(k)) - at));
        out.reserve(room);
        out.put("] = ");
        ++k;
    }

    void text(std::string_view piece)
    {
        if (piece.size() > short_text_limit) {
            out.done();
            piece_output(piece);
            out = output_cursor();
            return;
        }
        out.reserve(room);
        out.put(piece);
    }

    void run(const held::run& r)
    {
        // Pieces that fit on the line together go as one; only a run that
        // reaches past its end needs the break check of each piece.
        if (out.col + r.size > 80) {
            run_pieces(*this, r);
            return;
        }
        out.reserve(room);
        // The run's bytes are copied in one block of 32, which its store
        // leaves readable; what is copied past its end is written over.
        std::memcpy(out.piece(r.size), r.bytes, 32);
    }

    // "matrix[n]".
    void element(std::string_view matrix, std::uint32_t n)
    {
        char* at = out.next;
        for (char c : matrix)
            *at++ = c;
        *at++ = '[';
        at = put_decimal(at, n);
        *at++ = ']';
        out.composed(static_cast<std::size_t>(at - out.next));
    }

    // "_ex[_it,n]" at offset 0, "_ex[_it+d,n]" or "_ex[_it-d,n]" otherwise.
    void shifted(std::string_view matrix, long long d, std::uint32_t n)
    {
        char* at = out.next;
        for (char c : matrix)
            *at++ = c;
        for (char c : std::string_view("[_it"))
            *at++ = c;
        if (d != 0) {
            *at++ = d > 0 ? '+' : '-';
            // A bound and a lead/lag, each of at most INT_MAX, less a
            // bound: the size stays below 2^32.
            at = put_decimal(at, static_cast<std::uint32_t>(d > 0 ? d : -d));
        }
        *at++ = ',';
        at = put_decimal(at, n);
        *at++ = ']';
        out.composed(static_cast<std::size_t>(at - out.next));
    }

    // An exogenous or recursive variable: its element of the steady-state
    // vector, or its column of the path matrix at its row for period _it.
    void input(std::string_view matrix, int max_lag, int ll, std::uint32_t n)
    {
        if (flag_steady)
            element(matrix, n);
        else
            shifted(matrix, static_cast<long long>(max_lag) + ll - y_max_lag, n);
    }

    // A variable reference.
    void variable(int endo_exo, int nbr, int ll)
    {
        out.reserve(room);
        auto n = static_cast<std::uint32_t>(nbr) + 1;
        switch (endo_exo) {
        case KIND_ENDO:
            if (flag_steady)
                element("y", n);
            else
                element("y", incidence_number(static_cast<long long>(y_max_lag) + ll, nbr));
            break;
        case KIND_EXO:
            input(flag_steady ? "_exe"sv : "_ex"sv, x_max_lag, ll, n);
            break;
        case KIND_RECUR:
            input(flag_steady ? "_recurs"sv : "_recur"sv, z_max_lag, ll, n);
            break;
        default:
            break;
        }
    }

    // The tokens of an equation held as its queue.
    void queued(const queue* q)
    {
        equation(q->flag != 0);
        for (std::size_t i = 0; i < q->ptr.size(); ++i) {
            const token* t = token_at(q, i);
            if (t->nbr == NBR_TEXT) {
                text(t->name);
                continue;
            }
            // Unresolved loop tokens are left out, and reported once, in _ff.
            bool plain = t->nbr >= 0 && t->lead_index == nullptr;
            if (!plain) {
                out.done();
                std::size_t covered = unresolved_tokens(q, i, flag_steady == 0);
                out = output_cursor();
                if (covered > 0) {
                    i += covered - 1;
                    continue;
                }
            }
            if (t->endo_exo == KIND_PARAM)
                text(t->name);
            else
                variable(t->endo_exo, t->nbr, t->lead_lag);
        }
    }
};

void print_model1(int flag_steady)
{
    str_output(flag_steady ? "\nproc _fff(y);\n" : "\nproc _ff(y);\n");
    str_output("local z;\n");
    str_output("z=zeros(");
    i_output(endo_nbr);
    str_output(",1);\n");

    equation_writer w;
    w.flag_steady = flag_steady;
    visit_held_model(w);
    w.out.done();
    if (w.open)
        str_output(";\n");

    if (w.k - 1 != endo_nbr) {
        report_fatal(1, "KORVEL error: there are %d equations for %d endogenous variables\n",
                     w.k - 1, endo_nbr);
    }
    str_output("retp(z);\n");
    str_output("endp;\n");
}
