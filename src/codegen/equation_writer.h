// The writer of the held equations in the residual procedures.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "codegen/token_checks.h"
#include "ground/output.h"
#include "symbols/held_model.h"
#include "symbols/incidence.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

// Writes the held equations of _ff (flag_steady 0) or _fff, each after
// its residual's element "z[k] = " (a '#' line goes without one), as
// visit_held_model hands them over. A model writes millions of pieces,
// most a few characters long, so they go through the writer's cursor,
// which `out.done()` gives back at the end.
struct equation_writer {
    output_cursor out;
    int flag_steady = 0;
    int k = 1;
    bool open = false;

    // The longest variable reference: "_recur[_it", an offset of 11, ",",
    // a number of 10, "]".
    static constexpr std::size_t longest_reference = 33;

    void equation(bool pound)
    {
        if (open)
            out.put_lines(";\n");
        open = true;
        if (pound)
            return;
        out.put("z[");
        out.put_number(static_cast<std::uint32_t>(k));
        out.put("] = ");
        ++k;
    }

    void text(std::string_view piece) { out.put_piece(piece); }

    void run(const held::run& r)
    {
        // Pieces that fit on the line together go as one.
        if (!out.put_run(r.bytes, r.size))
            run_pieces(*this, r);
    }

    // The writers of a variable reference are inlined into the loop that
    // visits the held model, where the cursor stays in registers; left to
    // itself, the compiler keeps some of them apart.

    // "matrix[n]".
    [[gnu::always_inline]] void element(std::string_view matrix, std::uint32_t n)
    {
        char* at = out.compose(longest_reference);
        for (char c : matrix)
            *at++ = c;
        *at++ = '[';
        at = put_decimal(at, n);
        *at++ = ']';
        out.composed(at);
    }

    // "_ex[_it,n]" at offset 0, "_ex[_it+d,n]" or "_ex[_it-d,n]" otherwise.
    [[gnu::always_inline]] void shifted(std::string_view matrix, long long d, std::uint32_t n)
    {
        char* at = out.compose(longest_reference);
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
        out.composed(at);
    }

    // An exogenous or recursive variable: its element of the steady-state
    // vector, or its column of the path matrix at its row for period _it.
    [[gnu::always_inline]] void input(std::string_view matrix, int max_lag, int ll, std::uint32_t n)
    {
        if (flag_steady)
            element(matrix, n);
        else
            shifted(matrix, static_cast<long long>(max_lag) + ll - y_max_lag, n);
    }

    // A variable reference.
    [[gnu::always_inline]] void variable(int endo_exo, int nbr, int ll)
    {
        using namespace std::string_view_literals;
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
                out.resume();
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
