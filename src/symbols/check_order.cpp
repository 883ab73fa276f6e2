// Statements in an order the program cannot run in, shocks that a later
// block sets back before any simul, and shock periods that run backwards or
// begin before the first.
#include <string>

#include "ground/findings.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"

// Follows the order of statements through marks kept in checked.order, so the calls must come in
// source order. Period entries note the lines of their shocks, and a later block reads those notes
// to tell which shocks it wipes out, while simul clears the note of shocks still to be simulated.
// Flags for initval and periods let steady, simul and periods itself report that they stand in the
// wrong place.
void check_body::value_block(check_block block)
{
    order_marks& order = checked.order;
    static constexpr const char* names[] = {"initval", "endval", "shocks", "mshocks"};
    // The block's enum value is the index, so the names must stay in the order of those values.
    const char* name = names[block];
    source_position at = statement_position();
    bool shocks = block == BLOCK_SHOCKS || block == BLOCK_MSHOCKS;
    if (order.first_value_block == nullptr) {
        order.first_value_block = shocks ? "shocks" : name;
        order.first_value_block_line = at.line;
    }
    if (block == BLOCK_INITVAL)
        order.initval_read = true;
    if (!shocks)
        begin_value_lines(block == BLOCK_ENDVAL);
    if (!shocks && order.shocks_line != 0)
        add_finding(at, false,
                    std::string(name) + " comes after the shocks of line " +
                        std::to_string(order.shocks_line) + ": the program sets the shocks of every "
                        "period back to the " + name + " values, and those shocks are lost");
    // Each shocks and mshocks block begins by filling every period with the
    // values without shocks.
    if (shocks && order.unsimulated_shocks_line != 0)
        add_finding(at, false,
                    std::string(name) + " comes after the shocks of line " +
                        std::to_string(order.unsimulated_shocks_line) +
                        " with no simul between them: the program sets the shocks of every period "
                        "back to their values without shocks here, and those shocks are lost");
    // Cleared after initval and endval too: their own finding has told of the loss, and a shock
    // block after them would otherwise report the same shocks again.
    order.unsimulated_shocks_line = 0;
}

void check_body::periods_statement()
{
    order_marks& order = checked.order;
    if (order.first_value_block != nullptr && !order.periods_read)
        add_finding(statement_position(), false,
                    std::string("periods comes after the ") + order.first_value_block +
                        " block of line " + std::to_string(order.first_value_block_line) +
                        ", which the program writes for the periods set before it");
    order.periods_read = true;
}

void check_body::period_range(int first, int last, bool range, const void* first_text)
{
    order_marks& order = checked.order;
    // Deterministic shocks: a later initval or endval block sets them back,
    // and so does a later shock block before a simul.
    if (order.shocks_line == 0)
        order.shocks_line = statement_position().line;
    order.unsimulated_shocks_line = statement_position().line;
    source_position at = position_of(first_text);
    std::string written = std::to_string(first);
    if (range)
        written += ":" + std::to_string(last);
    // Tested first, so 0:-2 is reported as backwards only, while 0:4 falls to the second test. A
    // range such as 3:3 passes both.
    if (range && last < first)
        add_finding(at, false,
                    "the period range " + written + " runs backwards, from period " +
                        std::to_string(first) + " to period " + std::to_string(last));
    else if (first < 1)
        add_finding(at, false,
                    std::string(range ? "the period range " : "period ") + written +
                        " begins before period 1, the first of the simulation");
}

void check_body::command(check_command_kind command)
{
    order_marks& order = checked.order;
    source_position at = statement_position();
    switch (command) {
    case COMMAND_STEADY:
        order.solution_wanted = true;
        if (!order.initval_read)
            add_finding(at, false,
                        "steady comes before any initval block, which gives the steady state "
                        "its starting values");
        break;
    case COMMAND_RESOL:
        order.solution_wanted = true;
        break;
    case COMMAND_SIMUL:
        order.solution_wanted = true;
        // A shock block after this simul loses nothing and is not reported; shocks_line stays, so
        // a later initval or endval still is.
        order.unsimulated_shocks_line = 0;
        if (!order.periods_read)
            add_finding(at, false,
                        "simul" + std::string(finding_before_periods) +
                            ", which sets the number of periods it simulates");
        break;
    }
}
