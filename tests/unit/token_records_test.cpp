// What a check records of each token it reads: its kind and its extent.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/translation.h"
#include "ground/token_records.h"
#include "scanner/scanner.h"
#include "symbols/model_check.h"
#include "test_streams.h"

namespace {

// The records of a check of `model`, each as KIND[text]; offsets count from
// after `skip` bytes (a byte-order mark).
std::string records_of(const std::string& model, std::size_t skip = 0)
{
    static const char* const kinds[] = {"keyword", "word",  "end",      "name",    "var",   "index",
                                        "number",  "op",    "punct",    "comment", "copied"};
    std::FILE* in = text_input(model);
    char* program_data = nullptr;
    std::size_t program_size = 0;
    reset_translation();
    start_check("model.mod", &yylineno, &yytext);
    keep_token_records();
    capture_messages();
    run_translation(in, open_memstream(&program_data, &program_size));
    captured_messages();
    std::free(program_data);
    std::fclose(in);
    std::string out;
    for (const token_record& r : take_token_records()) {
        if (!out.empty())
            out += ' ';
        out += std::string(kinds[r.kind]) + "[" +
               model.substr(skip + static_cast<std::size_t>(r.offset), static_cast<std::size_t>(r.length)) + "]";
    }
    return out;
}

TEST(TokenRecords, KindsAndExtentsOfASmallModel)
{
    const std::string model = "\xEF\xBB\xBF"
                              "var y k; varexo b1; parameters a;\n"
                              "/* a\n/* nested */\r\n */ model;\n"
                              "y = a*k(-1) + k(+1) -( 2x - 1.5e-3); // y\n"
                              "#t = y;\n"
                              "do i = 1 to 1; k = k( i ) + b$i; endo;\n"
                              "end\n;\n"
                              "print y /* c */ a; ;\n"
                              "simul(linear);\n";
    EXPECT_EQ(records_of(model, 3),
              "keyword[var] name[y] name[k] punct[;] keyword[varexo] name[b1] punct[;] keyword[parameters] "
              "name[a] punct[;] "
              "comment[/* a\n/* nested */\r\n */] keyword[model] punct[;] "
              "var[y] punct[=] var[a] op[*] var[k] punct[(] number[-1] punct[)] op[+] var[k] punct[(] op[+] "
              "number[1] punct[)] op[-] punct[(] number[2] name[x] op[-] number[1.5e-3] punct[)] punct[;] "
              "comment[// y] "
              "punct[#] name[t] punct[=] var[y] punct[;] "
              "word[do] name[i] punct[=] number[1] word[to] number[1] punct[;] var[k] punct[=] var[k] "
              "punct[(] index[i] punct[)] op[+] name[b] punct[$] index[i] punct[;] word[endo] punct[;] "
              "end[end\n;] "
              "copied[print y ] comment[/* c */] copied[ a;] punct[;] "
              "keyword[simul] punct[(] word[linear] punct[)] punct[;]");
}

} // namespace
