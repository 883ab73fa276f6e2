// End of the model block: incidence matrix and lead/lag bounds.
#include "codegen/model_writer.h"

#include <cstdint>
#include <cstring>

#include "ground/output.h"
#include "symbols/incidence.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"

bool model_written = false;

// A count kept as its decimal text, which counting up changes in place:
// the entries of the matrix are numbered one after another.
struct decimal_count {
    // The digits, with room for the copy of 16 that the matrix makes.
    char digits[32] = {'0'};
    std::size_t width = 1;

    // Adds `step`, 0 or 1.
    void add(std::uint32_t step)
    {
        digits[width - 1] = static_cast<char>(digits[width - 1] + step);
        if (digits[width - 1] > '9')
            carry();
    }
    void carry()
    {
        std::size_t i = width - 1;
        while (digits[i] > '9') {
            digits[i] = '0';
            if (i == 0) {
                // All nines became zeros: one more digit in front.
                for (std::size_t k = width; k > 0; --k)
                    digits[k] = digits[k - 1];
                digits[0] = '1';
                ++width;
                return;
            }
            ++digits[--i];
        }
    }
};

// The incidence matrix, row by row: the number of each marked entry, 0
// for the others. The entries are read in the order they are numbered,
// so a count of the marks met gives the numbers.
static void write_incidence_matrix()
{
    long long rows = static_cast<long long>(y_max_lag) + y_max_lead + 1;
    decimal_count number;
    output_cursor out;
    for (long long r = 0; r < rows; ++r) {
        out.reserve(16);
        out.put(r == 0 ? "let _iy = " : "let temp =");
        bool in_table = static_cast<unsigned long long>(r) < incidence.rows;
        unsigned long long bit = in_table ? incidence_bit(static_cast<unsigned long long>(r), 0) : 0;
        for (std::size_t c = 0; c < incidence.columns; ++c, ++bit) {
            // Room for a break, " ", a break and the number copied in 16.
            out.reserve(20);
            std::uint32_t marked =
                in_table ? static_cast<std::uint32_t>(incidence.marks[bit >> 6] >> (bit & 63) & 1) : 0;
            number.add(marked);
            if (out.col + 1 + number.width > 80) {
                // Near the end of the line: " " and the number are two
                // pieces, " 0" is one, and each may break the line.
                if (marked != 0) {
                    out.put(" ");
                    std::memcpy(out.piece(number.width), number.digits, number.width);
                } else {
                    out.put(" 0");
                }
                continue;
            }
            // No break is possible: " " and the count go in for every
            // entry and are kept as far as the entry goes, so that no
            // branch depends on the marks, which follow no pattern.
            char* at = out.next;
            at[0] = ' ';
            std::memcpy(at + 1, number.digits, 16);
            at[1] = marked != 0 ? at[1] : '0';
            std::size_t size = marked != 0 ? 1 + number.width : 2;
            out.next += size;
            out.col += size;
        }
        out.put_lines(";\n");
        out.put_lines(r == 0 ? "_iy = _iy';\n" : "_iy = _iy | (temp');\n");
    }
    out.done();
}

void print_model()
{
    model_written = true;
    check_model_block(false);
    // What the model block recorded is final: later statements use these bounds.
    freeze_lead_lag();

    // The marked entries are numbered row by row from 1.
    number_incidence();
    write_incidence_matrix();

    str_output("_ykmin = ");
    i_output(y_max_lag);
    str_output(";\n_ykmax = ");
    i_output(y_max_lead);
    str_output(";\n_xkmin = ");
    i_output(x_max_lag);
    str_output(";\n_xkmax = ");
    i_output(x_max_lead);
    str_output(";\n_zkmin = ");
    i_output(z_max_lag);
    str_output(";\n_zkmax = ");
    i_output(z_max_lead);
    str_output(";\n");

    print_model1(0);
    print_model1(1);
}
