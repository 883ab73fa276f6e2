// The scanner's reading of match texts that needs none of its state.
#include "scanner/token_text.h"

#include <cstring>

// Tells what a token that fills the buffer is from its first bytes, the earlier tests winning;
// `text` must hold at least one byte.
filling_token filling_token_of(const char* text, std::size_t length, bool in_comment)
{
    if (in_comment)
        return {"a line of a block comment", TOKEN_COMMENT};
    if (length >= 2 && text[0] == '/' && text[1] == '/')
        return {"a // comment", TOKEN_COMMENT};
    char c = static_cast<char>(static_cast<unsigned char>(text[0]) | 0x20);
    // Only the first letter and a blank in fourth place are tested: "END " passes, "endo" goes on
    // to the names.
    if (length >= 4 && c == 'e' && std::strchr(" \t\n", text[3]) != nullptr)
        return {"'end' with the blanks after it", TOKEN_BLOCK_END};
    if ((c >= 'a' && c <= 'z') || text[0] == '_')
        return {"a name", TOKEN_NAME};
    if ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '.')
        return {"a number", TOKEN_NUMBER};
    return {"a token", TOKEN_OPERATOR};
}
