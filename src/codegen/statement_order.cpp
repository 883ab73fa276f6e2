// Value, shock and weight statements refer to the variables' numbers and
// to the lead/lag bounds, which exist only once the model block is read.
#include "codegen/statement_order.h"

#include "codegen/model_writer.h"
#include "ground/report.h"

void require_model_block(const char* statement)
{
    if (model_block.written)
        return;
    report_fatal_at(1, statement_position(), "Error: %s must come after the model block\n",
                    statement);
}
