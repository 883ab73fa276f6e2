// The text of a check.
#include "lsp/analysis.h"

#include "lsp/positions.h"

void set_text(analysis& a, shared_text source)
{
    a.source = std::move(source);
    a.text = a.source ? std::string_view(*a.source) : std::string_view();
    a.lines = line_starts(a.text);
}
