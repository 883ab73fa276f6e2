// What the language server answers about a checked document, one header
// per family of queries: its diagnostics, what stands at a place (hover,
// definition, references), its outline, the words that may be completed
// and renames. Each answer is the protocol's JSON, with positions in the
// encoding agreed on.
#pragma once
#include "lsp/completion.h"
#include "lsp/diagnostics.h"
#include "lsp/navigation.h"
#include "lsp/outline.h"
#include "lsp/rename.h"
