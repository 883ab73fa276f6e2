// Signature help of the commands' options.
#include "lsp/signature_help.h"

#include "lsp/command_context.h"
#include "lsp/query_text.h"
#include "lsp/word_help.h"
#include "lsp/words.h"

// Builds the signature of the command around the offset: one label holding all its options, each
// parameter given as a range of that label, and the place of the option being written. A command
// that the table does not list, or no command at all, falls through to a JSON null.
json signature_help_at(const analysis& a, std::size_t offset)
{
    command_place place = command_place_at(a, a.text, offset);
    for (const command_options& c : options_of_commands) {
        if (place.command != c.command)
            continue;
        std::string label = std::string(c.command) + "(";
        json parameters = json::array();
        int prefixed = -1;
        int exact = -1;
        int count = 0;
        // A null pointer ends a shorter option list early.
        for (const char* option : c.options) {
            if (option == nullptr)
                break;
            if (count > 0)
                label += ", ";
            std::string written = option_label(option);
            // The range is half-open: after `irf(` a first option `linear` gets 4 to 10, and the
            // next starts at 12, past the comma and space.
            std::size_t from = label.size();
            label += written;
            std::string doc = "`" + written + "`: " + option_help(option) + " " + option_value_words(option);
            parameters.push_back({{"label", json::array({from, label.size()})},
                                  {"documentation", markup(doc)}});
            // The option being written, or the first it begins.
            if (place.option == option)
                exact = count;
            else if (prefixed < 0 && !place.option.empty() &&
                     std::string(option).compare(0, place.option.size(), place.option) == 0)
                prefixed = count;
            ++count;
        }
        label += ")";
        json signature = {{"label", label},
                          {"documentation", markup(statement_help(c.command))},
                          {"parameters", parameters}};
        // With `or` written, `order` is chosen as a beginning; with no match the first option is.
        int active = exact >= 0 ? exact : prefixed >= 0 ? prefixed : 0;
        return {{"signatures", json::array({signature})}, {"activeSignature", 0}, {"activeParameter", active}};
    }
    return nullptr;
}
