// The preamble lines chosen at build time: each program is compiled with
// exactly one of KORVEL_PREAMBLE_PLAIN, _INCL or _INCL_GNU defined.
#include "ground/output.h"
#include "driver/preamble.h"

void write_preamble_choice()
{
#if defined(KORVEL_PREAMBLE_PLAIN)
    str_output("library pgraph;\n");
#elif defined(KORVEL_PREAMBLE_INCL) || defined(KORVEL_PREAMBLE_INCL_GNU)
#  if defined(KORVEL_PREAMBLE_INCL_GNU)
    str_output("library pgraph_gnu;\n");
#  else
    str_output("library pgraph;\n");
#  endif
    str_output("#include korvel1.src;\n");
    str_output("#include korvel2.src;\n");
    str_output("#include korvel3.src;\n");
#else
#  error "choose a preamble: KORVEL_PREAMBLE_PLAIN, KORVEL_PREAMBLE_INCL or KORVEL_PREAMBLE_INCL_GNU"
#endif
}
