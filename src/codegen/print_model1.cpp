// The residual procedures _ff and _fff.
#include "codegen/model_writer.h"

#include "codegen/equation_writer.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/held_model.h"

// Wraps the held equations in a procedure that fills z, through a cursor that is given back before
// str_output writes again.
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

    // k starts at 1 and '#' lines do not advance it: three equations that fill z leave 4, so 3 is
    // compared.
    if (w.k - 1 != endo_nbr) {
        report_fatal(1, "KORVEL error: there are %d equations for %d endogenous variables\n",
                     w.k - 1, endo_nbr);
    }
    str_output("retp(z);\n");
    str_output("endp;\n");
}
