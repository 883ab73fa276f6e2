// A worker's report as bytes, for the tests that read one back: the report
// of a check, where its first part (the findings) ends, and a source that
// hands it out in pieces.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "lsp/check_records.h"

// The report of `a`, as a worker writes it.
inline std::string report_of(analysis& a)
{
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_TRUE(send_analysis(fileno(f), a));
    std::string data;
    std::rewind(f);
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
        data.append(block, n);
    std::fclose(f);
    return data;
}

// The bytes of the report's first part with the mark before it: the mark,
// the part's length and its records.
inline std::size_t findings_end(const std::string& report)
{
    std::uint64_t length = 0;
    std::memcpy(&length, report.data() + 4, sizeof length);
    return 4 + sizeof length + static_cast<std::size_t>(length);
}

// `data`, handed out at most `piece` bytes at a time.
inline report_input input_of(const std::string& data, std::size_t piece = std::string::npos)
{
    report_input in;
    auto at = std::make_shared<std::size_t>(0);
    in.read = [&data, at, piece](char* to, std::size_t size) {
        std::size_t n = std::min({size, piece, data.size() - *at});
        std::memcpy(to, data.data() + *at, n);
        *at += n;
        return n;
    };
    return in;
}
