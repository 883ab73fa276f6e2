// A check of a text in this process.
#include "lsp/text_check.h"

#include <cstdio>

#include "driver/file_system.h"
#include "driver/translation.h"
#include "lsp/diagnostics.h"
#include "lsp/streams.h"
#include "scanner/scanner.h"
#include "symbols/model_check.h"
#include "symbols/var_table.h"

namespace {

// Runs a whole translation for its findings alone, sending the program to the null device. The
// translation's state is global, so it is reset and its recorders started before the run, and
// their records are moved to the result after it.
void check_stream(std::FILE* model, const std::string& file, analysis& result)
{
    reset_translation();
    start_check(file, &yylineno, &yytext);
    keep_findings();
    start_name_index();
    keep_token_records();
    std::FILE* program = std::fopen(null_device, "w");
    if (program == nullptr) {
        result.failure = "the text could not be opened for the check";
        return;
    }
    run_translation(model, program);
    result.findings = take_findings();
    result.tokens = take_token_records();
    result.names = std::move(indexed_names);
    // A moved-from index has no promised content, so the next check gets a new one.
    indexed_names = name_index();
    // Indexed by entry id: if only id 1 of three is numbered, as 4, this holds -1, 4, -1.
    result.numbers.assign(var_list.size(), -1);
    for (const var& v : var_list)
        if (v.numbered && v.endo_exo != KIND_PARAM && v.endo_exo != KIND_INDEX)
            result.numbers[static_cast<std::size_t>(v.id)] = v.nbr;
    result.checked = true;
    mark_findings(result);
}

} // namespace

void check_source(shared_text text, const std::string& file, analysis& result)
{
    set_text(result, std::move(text));
    // The stream reads the text that the result keeps, so set_text comes first.
    std::FILE* model = open_text_stream(*result.source);
    if (model == nullptr) {
        result.failure = "the text could not be opened for the check";
        return;
    }
    check_stream(model, file, result);
    std::fclose(model);
}

void check_text(const std::string& text, const std::string& file, analysis& result)
{
    check_source(std::make_shared<const std::string>(text), file, result);
}
