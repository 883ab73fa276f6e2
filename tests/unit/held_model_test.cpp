// The held model: what is held comes back in order and unchanged, and a
// translation through it writes the same bytes as one that holds every
// equation as its token queue.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "loops/loop.h"
#include "symbols/held_model.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
#include "test_streams.h"

namespace {

// Renders the held items: "|" opens an equation ("|#" a '#' line, "|Q" one
// held as its queue), "[text]" a piece, "{kind nbr lead/lag}" a variable.
struct rendering {
    std::string out;
    void equation(bool pound) { out += pound ? "|#" : "|"; }
    void text(std::string_view s) { out += "[" + std::string(s) + "]"; }
    void variable(int endo_exo, int nbr, int lead_lag)
    {
        out += "{" + std::to_string(endo_exo) + " " + std::to_string(nbr) + " " +
               std::to_string(lead_lag) + "}";
    }
    void queued(const queue*) { out += "|Q"; }
};

std::string held()
{
    rendering r;
    visit_held_model(r);
    return r.out;
}

token* variable(int endo_exo, int nbr, int lead_lag)
{
    token* t = make_token(nullptr, nbr);
    t->endo_exo = endo_exo;
    t->lead_lag = lead_lag;
    return t;
}

TEST(HeldModel, ItemsComeBackInOrderWithTheirValues)
{
    queue* q = new_queue();
    for (token* t : {variable(KIND_ENDO, 3, -8), fixed_token(" -("), fixed_token("a"),
                     fixed_token("*"), fixed_token("("), make_token("b", NBR_TEXT),
                     make_token("0.25", NBR_TEXT), make_token("exp", NBR_TEXT), make_token("ab", NBR_TEXT), variable(KIND_EXO, 0, 7),
                     variable(KIND_RECUR, 1, 8), variable(KIND_ENDO, (1 << 24) + 1, 0),
                     variable(KIND_EXO, 2, -INT_MAX), variable(KIND_ENDO, 4, INT_MAX),
                     make_token("", NBR_TEXT)})
        add_to_queue(q, t);
    EXPECT_TRUE(hold_equation(q));
    queue* pound = mark_pound(create_queue(make_token("x = 1", NBR_TEXT)));
    EXPECT_TRUE(hold_equation(pound));
    EXPECT_EQ(held(), "|{1 3 -8}[ -(][a][*][(][b][0.25][exp][ab]{0 0 7}{3 1 8}{1 16777217 0}"
                      "{0 2 -2147483647}{1 4 2147483647}[]|#[x = 1]");
}

TEST(HeldModel, TokensOnlyALoopResolvesKeepTheirQueue)
{
    token* indexed_lead = variable(KIND_ENDO, 0, 0);
    indexed_lead->lead_index = "i";
    for (token* t : {make_token("i", NBR_INDEX), indexed_base("x"), indexed_lead}) {
        queue* q = create_queue(variable(KIND_ENDO, 1, 0));
        add_to_queue(q, t);
        EXPECT_FALSE(hold_equation(q));
    }
    EXPECT_TRUE(hold_equation(create_queue(variable(KIND_ENDO, 1, 0))));
    EXPECT_EQ(held(), "|Q|Q|Q|{1 1 0}");
}

// An equation put token by token holds what the same tokens hold as a
// queue; a token that words cannot hold turns what was put into a queue
// that holds the same items and takes the rest.
TEST(HeldModel, PutTokensHoldWhatTheirQueueHolds)
{
    auto tokens = [] {
        return std::vector<token*>{variable(KIND_ENDO, 3, -1), fixed_token(" -("), fixed_token("*"),
                                   fixed_token("("), make_token("0.25", NBR_TEXT), make_token("ab", NBR_TEXT),
                                   fixed_token("+"), variable(KIND_EXO, 1, -20), fixed_token(")")};
    };
    queue* q = new_queue();
    for (token* t : tokens())
        add_to_queue(q, t);
    ASSERT_TRUE(hold_equation(q));
    for (token* t : tokens())
        put_token(t);
    EXPECT_EQ(end_put_equation(), nullptr);
    put_text("x1");
    put_char('-');
    put_text("1.5");
    EXPECT_EQ(end_put_equation(), nullptr);
    std::string once = "|{1 3 -1}[ -(][*][(][0.25][ab][+]{0 1 -20}[)]";
    EXPECT_EQ(held(), once + once + "|[x1][-][1.5]");

    // An equation whose first token words cannot hold leaves the one
    // before it as it was.
    put_token(make_token("i", NBR_INDEX));
    put_char('+');
    queue* first = end_put_equation();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ptr.size(), 2u);
    EXPECT_EQ(held(), once + once + "|[x1][-][1.5]");

    reset_held_model();
    for (token* t : tokens())
        put_token(t);
    put_token(make_token("i", NBR_INDEX));
    put_char('/');
    queue* rest = end_put_equation();
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(held(), "");
    ASSERT_FALSE(hold_equation(rest));
    // The queue's tokens, as the queue path holds them (the index aside).
    queue* words = new_queue();
    for (std::size_t i = 0; i < rest->ptr.size(); ++i)
        if (token_at(rest, i)->nbr != NBR_INDEX)
            add_to_queue(words, token_at(rest, i));
    reset_held_model();
    ASSERT_TRUE(hold_equation(words));
    EXPECT_EQ(held(), once + "[/]");
}

TEST(HeldModel, LongRunsCrossChunksIntact)
{
    // Texts longer than a chunk and many short items, so that items meet
    // the end of a chunk at every offset.
    std::string expected;
    std::string big(300000, 'z');
    for (int i = 0; i < 40000; ++i) {
        queue* q = create_queue(variable(KIND_ENDO, i, i % 3 == 0 ? 100 : -1));
        std::string piece = i % 1000 == 0 ? big : std::string(static_cast<std::size_t>(i % 7), 'n');
        add_to_queue(q, make_token(piece.c_str(), NBR_TEXT));
        ASSERT_TRUE(hold_equation(q));
        expected += "|{1 " + std::to_string(i) + (i % 3 == 0 ? " 100}" : " -1}") + "[" + piece + "]";
    }
    EXPECT_EQ(held(), expected);
}

// Model files of each kind the benchmark makes, small, with random
// leads, lags, numbers and layouts, and forms the compact path hands back.
std::string random_model(int kind, unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int n = 3 + pick(20);
    std::string m = "var";
    for (int i = 0; i < n; ++i)
        m += " y" + std::to_string(i);
    m += ";\nvarexo e0 e1;\nvarrecur w0;\nparameters a bb;\na = 0.5;\nmodel;\n";
    auto lead = [&]() -> std::string {
        int r = pick(12);
        if (r < 6)
            return "";
        static const char* leads[] = {"(-1)", "(+1)", "(1)", "(-2)", "(-9)", "(12)"};
        return leads[r - 6];
    };
    auto term = [&](const std::string& index) -> std::string {
        switch (pick(8)) {
        case 0:
            return "a";
        case 1:
            return "0." + std::to_string(pick(1000));
        case 2:
            return "e" + std::to_string(pick(2)) + lead();
        case 3:
            return "w0" + lead();
        case 4:
            return "exp(bb*y" + std::to_string(pick(n)) + lead() + ")";
        case 5:
            return index.empty() ? "1.5e-3" : "y$" + index + lead();
        default:
            return "y" + std::to_string(pick(n)) + lead();
        }
    };
    auto expression = [&](const std::string& index) {
        std::string e = term(index);
        for (int k = pick(5); k > 0; --k)
            e += std::string(1, "+-*/"[pick(4)]) + term(index);
        return e;
    };
    int equations = 0;
    while (equations < n) {
        int left = n - equations;
        if (kind == 1 && left >= 2 && pick(3) == 0) {
            // A loop over some of the variables, sometimes with a nested one.
            int count = 1 + pick(left < 4 ? left : 4);
            int first = equations;
            m += "do i = " + std::to_string(first) + " to " + std::to_string(first + count - 1) + ";\n";
            m += "  y$i = " + expression("i") + ";\n";
            if (pick(2) == 0)
                m += "  # q = y$i*2;\n";
            m += "endo;\n";
            equations += count;
        } else if (kind == 2) {
            std::string op = pick(2) == 0 ? "sum" : "prod";
            m += "y" + std::to_string(equations) + " = " + op + "(j = 0 to " +
                 std::to_string(pick(n)) + ": a*y$j" + lead() + ") + " + expression("") + ";\n";
            ++equations;
        } else {
            m += "y" + std::to_string(equations) + lead() + " = " + expression("") + ";\n";
            if (pick(6) == 0)
                m += "# t = y0*2;\n";
            ++equations;
        }
    }
    // Rare forms: an index outside any loop, an indexed name without one.
    if (kind == 3)
        m += "y0 = i + y$k;\n";
    // A loop's index and indexed names after the loop, in the middle of
    // an equation held as words up to there.
    if (kind == 4)
        m += "do i = 0 to 0;\n# z = y$i;\nendo;\ny0 = a*(y1(-1) + 2) - y$i(+1) + i*exp(y0(i));\n"
             "i = y1(-1);\ny$i = 2;\n";
    m += "end;\nsteady;\n";
    return m;
}

TEST(HeldModelTranslation, WritesWhatTheQueuePathWrites)
{
    for (int kind = 0; kind < 5; ++kind) {
        for (unsigned seed = 1; seed <= 25; ++seed) {
            std::string model = random_model(kind, seed * 7 + static_cast<unsigned>(kind));
            translation compact = translate(model);
            translation queues = translate(model, run_as::queues);
            ASSERT_EQ(compact.program, queues.program) << model;
            ASSERT_EQ(compact.messages, queues.messages) << model;
            ASSERT_EQ(compact.status, queues.status) << model;
        }
    }
}

// Equations read with runs of pieces, alone in their model block after a
// loop that leaves its index and a '#' name behind: each run ends at the
// token the grammar must see, whatever it is, and each translates as the
// queue path (which reads every token apart) translates it, errors
// included.
TEST(HeldModelTranslation, RunsOfPiecesWriteWhatTheQueuePathWrites)
{
    const std::string equations[] = {
        "y = a*y(-1) + (bb - 1.5)*exp(e(+1)) - w(2)/y(12);",
        "-y + 2 = .5e-3*y(-9)^2, a:b ! bb;",
        "y(-1) = ((((a))));",
        "y = end + end1 + 1.5e + 1.5e- + 2.d3 - .5 -.5 a -1 a - 1;",
        "y\n  = a\r\n  + y(1)\t*\t\tx;",
        "y = y(-100) + y(+20) + x(-8) + x(7) + y(0) + y(-0) + y(000000002);",
        // Digits past what is read with the name: the lead or lag is read apart.
        "y = y(0000000002) + y(-00000000001) + x(+0000000003) + x(-000000000000000000004);",
        "y = a;   // a comment; with a ';'\n",
        "y = a bb x y(1) e q 2 x;",
        "y = /* a; */ a /* ( */ + /* # */ x;",
        // Variables and names before '(' and '$', indexes.
        "y = y (1) + y( -1) + y(- 1) + y(+a) + y (i) + y(-i);",
        "y = f(2) + q(1) + a(1) + f (x);",
        "y = i + q$i + a + i*x + q$i(-1) + q$i$i;",
        // A name that the parser reads ahead, after an indexed name: no
        // run may begin with the token after it.
        "y = q$i y + a;",
        "y = y$i;",
        "y = t + i;",
        "y = x\n(1) + y\n$i;",
        // Tokens that end a run and have no place there.
        "y = a # b;",
        "y = a\n# b;\n",
        "y = a $ b;",
        "y = a do b;",
        "y = a to b;",
        "y = a values b;",
        "y = a sum(j = 1 to 2: y(-j)) + prod(j = 1 to 2: x$j);",
        "y = (a = b);",
        "y = a = b;",
        "= a;",
        "y = ;",
        "y = ();",
        "y = (a;",
        "y = a);",
        "y (a) = b;",
        "x (y) = b;",
        "y = a end;",
        ";",
        std::string("y = a \0 b + \0;", 14),
        std::string("y = \0;", 6),
    };
    // The frame around each equation translates cleanly.
    ASSERT_EQ(translate("var y x z1 z2; varexo e; varrecur w; parameters a bb;\nmodel;\n"
                        "do i = 1 to 2; z$i = a; endo;\n# t = a;\ny = a;\nx = 1;\nend;\n")
                  .status,
              0);
    for (const std::string& equation : equations) {
        std::string model = std::string("var y x z1 z2; varexo e; varrecur w; parameters a bb;\nmodel;\n"
                                        "do i = 1 to 2; z$i = a; endo;\n# t = a;\n") +
                            equation + "\nx = 1;\nend;\n";
        translation compact = translate(model);
        translation queues = translate(model, run_as::queues);
        EXPECT_EQ(compact.program, queues.program) << model;
        EXPECT_EQ(compact.messages, queues.messages) << model;
        EXPECT_EQ(compact.status, queues.status) << model;
    }
    // A model file that ends inside a run.
    for (const char* end : {"y = a + b", "y = a + q$i", "y = x", "y = a /* b"}) {
        std::string model = std::string("var y x; parameters a;\nmodel;\ndo i = 1 to 1; x = a; endo;\n") + end;
        translation compact = translate(model);
        translation queues = translate(model, run_as::queues);
        EXPECT_EQ(compact.messages, queues.messages) << model;
        EXPECT_EQ(compact.status, queues.status) << model;
    }
    // A long run.
    std::string model = "var y; model;\ny = 1";
    for (int i = 0; i < 1000; ++i)
        model += " + y(-1)";
    model += ";\nend;\n";
    EXPECT_EQ(translate(model).program, translate(model, run_as::queues).program);
}

// A run and a variable with its lead take fewer entries of the parser's
// stack than their tokens apart; nested deep enough to overflow it, runs
// fail or pass at the same depth and line as the queue path, which reads
// every token apart.
TEST(HeldModelTranslation, RunsOverflowTheStackWhereTokensApartDo)
{
    bool overflowed = false, passed = false;
    for (int depth = 4990; depth <= 5005; ++depth) {
        std::string model = "var y;\nparameters a;\nmodel;\ny = ";
        // A line between each operator and its '(', so that the line
        // of the overflow tells which of the two overflowed.
        for (int i = 0; i < depth; ++i)
            model += "a +\n(";
        model += "y(-1) + a";
        model += std::string(static_cast<std::size_t>(depth), ')') + ";\nend;\n";
        translation compact = translate(model);
        translation queues = translate(model, run_as::queues);
        EXPECT_EQ(compact.status, queues.status) << depth;
        EXPECT_EQ(compact.messages, queues.messages) << depth;
        (queues.status == 0 ? passed : overflowed) = true;
    }
    EXPECT_TRUE(overflowed);
    EXPECT_TRUE(passed);
}

// Equations of many lengths, so that the scanner's buffer ends inside
// some of them and at each kind of token, some with a line comment that
// holds a ';' and a form read token by token after it.
TEST(HeldModelTranslation, EquationsAcrossTheInputBufferWriteWhatTheQueuePathWrites)
{
    std::string model = "var x1-x3000; varexo e; parameters a; model;\n";
    for (int i = 1; i <= 3000; ++i) {
        std::string n = std::to_string(i);
        model += "x" + n + " = a*x" + std::to_string(i % 7 + 1) + "(-1)" + std::string(static_cast<std::size_t>(i % 5), ' ') +
                 "+ (e(+1) - 0." + n + ")*exp(x" + n + ")" + (i % 3 == 0 ? "\n" : "") +
                 (i % 4 == 0 ? " // a; and a long comment, long enough to reach past the buffer\n + x1 (1)" : "") +
                 ";\n";
    }
    model += "end;\n";
    translation compact = translate(model);
    EXPECT_EQ(compact.status, 0);
    EXPECT_EQ(compact.program, translate(model, run_as::queues).program);
}

// The pieces between two variables are held together; where they reach
// past column 80, each piece must still decide about its own break.
TEST(HeldModelTranslation, PiecesHeldTogetherBreakLinesAsTheyDoApart)
{
    // Texts from 1 character to past what is held together, between
    // variables, so that their pieces meet the line's end at every offset.
    const char* texts[] = {"a", "0.5", "(a-bb)", "exp(a)", "(0.25*(bb-a))", "(a*bb+1.5)*(0.125-a)"};
    const char* operators = "*+-/";
    std::string model = "var y0-y29; parameters a bb; model;\n";
    for (int i = 0; i < 30; ++i) {
        model += "y" + std::to_string(i) + " = y0";
        for (int j = 0; j < 12; ++j)
            model += std::string(1, operators[j % 4]) + texts[(i + j * 5) % 6] + operators[(i + j) % 4] +
                     texts[(i * j) % 6] + "*y" + std::to_string((i + j) % 30) + (j % 3 == 0 ? "(-1)" : "");
        model += ";\n";
    }
    model += "end;\n";
    translation compact = translate(model);
    EXPECT_EQ(compact.status, 0) << compact.messages;
    EXPECT_EQ(compact.program, translate(model, run_as::queues).program);
}

TEST(HeldModelTranslation, ALongLoopWritesWhatTheQueuePathWrites)
{
    // Enough equations to fill several chunks of the held model.
    std::string model = "var x1-x20000; varexo e; model;\ndo i = 1 to 20000;\n"
                        "x$i = 0.5*x$i(-1) + e(+1) - (x$i(+1) - 0.125);\nendo;\nend;\n";
    translation compact = translate(model);
    EXPECT_EQ(compact.status, 0);
    EXPECT_EQ(compact.program, translate(model, run_as::queues).program);
}

} // namespace
