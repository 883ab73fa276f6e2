// The residual procedures _ff and _fff.
#include "codegen/model_writer.h"

#include <charconv>
#include <string>

#include "codegen/token_checks.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/held_model.h"
#include "symbols/incidence.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

// One variable reference is one piece of text: the name of a vector or
// matrix and its index, as "y[3]" or "_ex[_it-1,2]". A model writes
// millions of them, so they are composed in place in the output buffer;
// the longest has a name of 7 characters, an offset of 20 and a number of 11.
struct cell {
    static constexpr std::size_t longest = 48;
    // A cell is made right before its text is composed and written.
    char* start = piece_space(longest);
    char* end = start;

    // Only the few short texts below, not worth a call each.
    void add(std::string_view s)
    {
        for (char c : s)
            *end++ = c;
    }
    void add(int n) { end = std::to_chars(end, start + longest, n).ptr; }
    void add(long long n) { end = std::to_chars(end, start + longest, n).ptr; }
    void write() const { piece_done(static_cast<std::size_t>(end - start)); }
};

// "matrix[n]".
static void write_element(std::string_view matrix, int n)
{
    cell c;
    c.add(matrix);
    c.add("[");
    c.add(n);
    c.add("]");
    c.write();
}

// "_ex[_it,n]" at offset 0, "_ex[_it+d,n]" or "_ex[_it-d,n]" otherwise.
static void write_shifted(std::string_view matrix, long long d, int n)
{
    cell c;
    c.add(matrix);
    c.add("[_it");
    if (d > 0)
        c.add("+");
    if (d != 0)
        c.add(d);
    c.add(",");
    c.add(n);
    c.add("]");
    c.write();
}

// An exogenous or recursive variable: its element of the steady-state
// vector, or its column of the path matrix at its row for period _it.
static void write_input(std::string_view matrix, int max_lag, int ll, int n, int flag_steady)
{
    if (flag_steady)
        write_element(matrix, n);
    else
        write_shifted(matrix, static_cast<long long>(max_lag) + ll - y_max_lag, n);
}

// A variable reference in the form of _ff (flag_steady 0) or _fff.
static void write_variable(int endo_exo, int nbr, int ll, int flag_steady)
{
    int n = nbr + 1;
    switch (endo_exo) {
    case KIND_ENDO:
        if (flag_steady) {
            write_element("y", n);
        } else {
            long long row = static_cast<long long>(y_max_lag) + ll;
            write_element("y", static_cast<int>(incidence_number(row, nbr)));
        }
        break;
    case KIND_EXO:
        write_input(flag_steady ? "_exe" : "_ex", x_max_lag, ll, n, flag_steady);
        break;
    case KIND_RECUR:
        write_input(flag_steady ? "_recurs" : "_recur", z_max_lag, ll, n, flag_steady);
        break;
    default:
        break;
    }
}

// The tokens of an equation held as its queue.
static void write_tokens(const queue* equation, int flag_steady)
{
    for (std::size_t i = 0; i < equation->ptr.size(); ++i) {
        const token* t = token_at(equation, i);
        if (t->nbr == NBR_TEXT) {
            piece_output(t->name);
            continue;
        }
        // Unresolved loop tokens are left out, and reported once, in _ff.
        bool plain = t->nbr >= 0 && t->lead_index == nullptr;
        std::size_t covered = plain ? 0 : unresolved_tokens(equation, i, flag_steady == 0);
        if (covered > 0) {
            i += covered - 1;
            continue;
        }
        if (t->endo_exo == KIND_PARAM)
            str_output(t->name);
        else
            write_variable(t->endo_exo, t->nbr, t->lead_lag, flag_steady);
    }
}

// Writes the held equations of _ff (flag_steady 0) or _fff, each after
// its residual's element "z[k] = " (a '#' line goes without one).
struct equation_writer {
    int flag_steady = 0;
    int k = 1;
    bool open = false;

    void equation(bool pound)
    {
        if (open)
            str_output(";\n");
        open = true;
        if (pound)
            return;
        str_output("z[");
        i_output(k);
        str_output("] = ");
        ++k;
    }
    void text(std::string_view piece) { piece_output(piece); }
    void variable(int endo_exo, int nbr, int lead_lag)
    {
        write_variable(endo_exo, nbr, lead_lag, flag_steady);
    }
    void queued(const queue* q)
    {
        equation(q->flag != 0);
        write_tokens(q, flag_steady);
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
    if (w.open)
        str_output(";\n");

    if (w.k - 1 != endo_nbr) {
        report_fatal(1, "KORVEL error: there are %d equations for %d endogenous variables\n",
                     w.k - 1, endo_nbr);
    }
    str_output("retp(z);\n");
    str_output("endp;\n");
}
