// What is written in parentheses after a variable: its lead or lag.
#pragma once

// A number, as in x(-1), or a loop index, as in x(i).
enum lead_kind { LEAD_NUMBER, LEAD_INDEX };

// The text as scanned, its kind, and the sign written apart from it: -1
// for x(- 1) or x(-i), 1 otherwise. A plain record, so that the parser can
// carry it as a semantic value.
struct lead_lag_text {
    const char* text;
    lead_kind kind;
    int sign;
};
