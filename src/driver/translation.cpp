// The start of every run, and a run that returns its status.
#include "driver/translation.h"

#include <new>

#include "codegen/model_writer.h"
#include "commands/commands.h"
#include "commands/name_list.h"
#include "grammar/equation_reading.h"
#include "grammar/parser_state.h"
#include "grammar/runs.h"
#include "grammar/statement_memory.h"
#include "ground/findings.h"
#include "ground/options.h"
#include "ground/output.h"
#include "ground/report.h"
#include "ground/token_records.h"
#include "parser.hpp"
#include "scanner/scanner.h"
#include "symbols/held_model.h"
#include "symbols/incidence.h"
#include "symbols/model_check.h"
#include "symbols/name_index.h"
#include "symbols/pool.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
#include "values/covariance.h"
#include "values/initval.h"
#include "values/shocks.h"

void reset_translation()
{
    // From the top layer down: the readers first, then the writers, then
    // the records they refer to, and the ground last.
    reset_scanner();
    reset_runs();
    reset_parser();
    reset_equation_reading();
    reset_statement_memory();
    reset_name_list();
    reset_osr();
    reset_initval();
    reset_shocks();
    reset_covariance();
    reset_model_writer();
    reset_model_check();
    reset_name_index();
    reset_held_model();
    reset_incidence();
    reset_queues();
    reset_pool();
    reset_var_table();
    reset_findings();
    reset_token_records();
    reset_options();
    reset_report();
    reset_output();
    read_on_before_fatal_end(scan_what_the_check_awaits);
}

int run_translation(std::FILE* model, std::FILE* program)
{
    yyin = model;
    yyout = f_out = program;
    try {
        try {
            yyparse();
        } catch (const std::bad_alloc&) {
            // An allocator that throws without asking the handler, maybe
            // inside the scanner, which then reads no further.
            read_on_before_fatal_end(nullptr);
            report_fatal(1, "KORVEL: out of memory\n");
        }
        check_finish();
        str_output("end;\n");
        end_run(error_noted() ? 1 : 0);
    } catch (const run_ended& end) {
        return end.status;
    }
}
