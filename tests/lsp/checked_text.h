// A text checked as the language server checks it, and what the tests of
// its answers read off them: the offset of a word, the text of a hover,
// the places of locations and edits.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "driver/translation.h"
#include "lsp/analysis.h"
#include "lsp/text_check.h"
#include "lsp/queries.h"

inline const position_encoding utf8 = position_encoding::utf8;
inline const std::string uri = "file:///m.mod";

inline analysis checked(const std::string& text)
{
    analysis a;
    check_text(text, "m.mod", a);
    reset_translation();
    return a;
}

inline bool word_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The offset of the `nth` word `word` on `line` (from 1).
inline std::size_t at(const analysis& a, int line, const std::string& word, int nth = 1)
{
    std::size_t found = a.lines[static_cast<std::size_t>(line - 1)];
    for (int i = 0; i < nth; ++found) {
        found = a.text.find(word, found);
        if (found == std::string::npos)
            break;
        bool whole = (found == 0 || !word_char(a.text[found - 1])) && !word_char(a.text[found + word.size()]);
        if (whole && ++i == nth)
            break;
    }
    EXPECT_LT(found, a.lines[static_cast<std::size_t>(line)]) << word << " on line " << line;
    return found;
}

inline std::string hover_text(const analysis& a, std::size_t offset)
{
    json h = hover_at(a, offset, utf8);
    return h.is_null() ? "" : h["contents"]["value"].get<std::string>();
}

// The places (line from 1, byte column from 1) of a list of locations or
// of the edits of a workspace edit.
inline std::set<std::pair<int, int>> places(const json& list)
{
    std::set<std::pair<int, int>> found;
    for (const json& item : list) {
        const json& start = item["range"]["start"];
        found.insert({start["line"].get<int>() + 1, start["character"].get<int>() + 1});
    }
    return found;
}
