// Statements in an order the program cannot run in, and shock periods that
// run backwards or begin before the first.
#include <string>

#include "ground/findings.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"

void check_body::value_block(check_block block)
{
    order_marks& order = checked.order;
    static constexpr const char* names[] = {"initval", "endval", "shocks"};
    const char* name = names[block];
    source_position at = statement_position();
    if (order.first_value_block == nullptr) {
        order.first_value_block = name;
        order.first_value_block_line = at.line;
    }
    if (block == BLOCK_INITVAL)
        order.initval_read = true;
    if (block != BLOCK_SHOCKS && order.shocks_line != 0)
        add_finding(at, false,
                    std::string(name) + " comes after the shocks of line " +
                        std::to_string(order.shocks_line) + ": the program sets the shocks of every "
                        "period back to the " + name + " values, and those shocks are lost");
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
    // Deterministic shocks: a later initval or endval block sets them back.
    if (order.shocks_line == 0)
        order.shocks_line = statement_position().line;
    source_position at = position_of(first_text);
    std::string written = std::to_string(first);
    if (range)
        written += ":" + std::to_string(last);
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
    case COMMAND_STOCH_SIMUL:
        if (command == COMMAND_SIMUL)
            order.solution_wanted = true;
        if (!order.periods_read)
            add_finding(at, false,
                        std::string(command == COMMAND_SIMUL ? "simul" : "stoch_simul") +
                            " comes before any periods statement, which sets the number of "
                            "periods it simulates");
        break;
    }
}
