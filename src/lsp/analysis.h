// What a check of one version of a document's text found. The server runs
// its checks in worker processes (lsp/worker.h, lsp/worker_check.h), which
// check as lsp/text_check.h does.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ground/findings.h"
#include "ground/token_records.h"
#include "symbols/name_index.h"

// The text of one version of a document. The document holds it while that
// version is the newest, and the checks of that version hold the same
// string: each text is held once.
using shared_text = std::shared_ptr<const std::string>;

// The offsets in the checked text of what a finding marks.
struct text_span {
    std::size_t from = 0;
    std::size_t to = 0;
};

// What a check of one text found.
struct analysis {
    long long version = 0;
    shared_text source;              // holds the text checked
    std::string_view text;           // the text checked, in `source`
    std::vector<std::size_t> lines;  // where its lines begin
    std::vector<finding_record> findings;
    std::vector<text_span> marks;    // by finding: what it marks
    name_index names;
    // By entry id: the entry's number in the name list of its kind, -1
    // where it has none (a parameter, or declared after the model block).
    std::vector<int> numbers;
    // Each token's kind and extent, as the check's scanner read it.
    kept_tokens tokens;
    bool checked = false;  // the check ran to its end
    std::string failure;   // otherwise, why not
};

// Makes `source` the text of `a`, with its lines.
void set_text(analysis& a, shared_text source);
