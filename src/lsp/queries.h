// What the language server answers about a checked document, one header
// per family of queries: its diagnostics and their fixes, what stands at a
// place (hover, definition, references, highlights), its outline, folding
// ranges and semantic tokens, the words that may be completed, the
// options of a command, and renames. Each answer is the protocol's JSON, with positions in the
// encoding agreed on.
#pragma once
#include "lsp/code_actions.h"
#include "lsp/completion.h"
#include "lsp/diagnostics.h"
#include "lsp/folding.h"
#include "lsp/navigation.h"
#include "lsp/outline.h"
#include "lsp/rename.h"
#include "lsp/semantic_tokens.h"
#include "lsp/signature_help.h"
