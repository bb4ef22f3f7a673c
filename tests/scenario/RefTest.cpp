/*
 * Checks how parseRef splits a word of the scenario language into a Ref: its kind, name, field,
 * index and path steps. One table pairs words with the Ref they must give, built by small helpers;
 * the other lists words that must raise a SyntaxError quoting them.
 */
#include "scenario/Ref.hpp"

#include "scenario/Lexer.hpp"

#include <gtest/gtest.h>

namespace scenario {
namespace {

RefStep child(std::string name) {
    return {std::move(name), std::nullopt};
}
// A step holds either a name or an index, so the name stays empty here, just as child leaves the
// index unset.
RefStep index(int i) {
    return {"", i};
}

Ref make(Ref::Kind kind, std::string name, std::string field, std::optional<int> fieldIndex,
         std::vector<RefStep> steps, std::string spelling) {
    return Ref{kind, std::move(name), std::move(field), fieldIndex, std::move(steps), std::move(spelling)};
}

struct RefCase {
    const char* word;
    Ref ref;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of RefCase. Failures
// then show the word instead of raw bytes.
void PrintTo(const RefCase& c, std::ostream* os) {
    *os << c.word;
}

class RefCases : public ::testing::TestWithParam<RefCase> {};

TEST_P(RefCases, Parse) {
    EXPECT_EQ(parseRef(GetParam().word), GetParam().ref) << GetParam().word;
}

using K = Ref::Kind;
// For example, "@LevelStart.buttons[3]/label" gives kind Field, name LevelStart, field buttons,
// index 3 and one child step, label. The last argument of make repeats the word as written.
INSTANTIATE_TEST_SUITE_P(
    Words, RefCases,
    ::testing::Values(
        RefCase{"controllers/pause",
                make(K::Path, "", "", {}, {child("controllers"), child("pause")}, "controllers/pause")},
        RefCase{"Pizza Counter", make(K::Path, "", "", {}, {child("Pizza Counter")}, "Pizza Counter")},
        // child indices inside a path, and as its first step (a root object by position)
        RefCase{"menu/#1/title",
                make(K::Path, "", "", {}, {child("menu"), index(1), child("title")}, "menu/#1/title")},
        RefCase{"#0", make(K::Path, "", "", {}, {index(0)}, "#0")},
        // names with dots are plain names in a path
        RefCase{"Model.001", make(K::Path, "", "", {}, {child("Model.001")}, "Model.001")},
        RefCase{"tag:MainCamera", make(K::Tag, "MainCamera", "", {}, {}, "tag:MainCamera")},
        RefCase{"tag:Player/arm/#2",
                make(K::Tag, "Player", "", {}, {child("arm"), index(2)}, "tag:Player/arm/#2")},
        RefCase{"@LevelStart.MD", make(K::Field, "LevelStart", "MD", {}, {}, "@LevelStart.MD")},
        RefCase{"@LevelStart.buttons[3]/label",
                make(K::Field, "LevelStart", "buttons", 3, {child("label")}, "@LevelStart.buttons[3]/label")},
        RefCase{"$GameDialogs", make(K::Component, "GameDialogs", "", {}, {}, "$GameDialogs")},
        RefCase{"$GameDialogs/#0/ok",
                make(K::Component, "GameDialogs", "", {}, {index(0), child("ok")}, "$GameDialogs/#0/ok")}));

class BadRefs : public ::testing::TestWithParam<const char*> {};

TEST_P(BadRefs, AreSyntaxErrorsNamingTheWord) {
    try {
        parseRef(GetParam());
        // Reached only if parseRef returns without throwing.
        FAIL() << "no error for " << GetParam();
    } catch (const SyntaxError& error) {
        // The word is searched with its quotes, so even the empty word has to appear, as "".
        EXPECT_NE(std::string(error.what()).find(std::string("\"") + GetParam() + "\""), std::string::npos)
            << error.what();
    }
}

// Covers empty steps, missing names, unclosed or empty brackets, and indices that are not plain
// digits, signs included. 99999999999 is too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Words, BadRefs,
                         ::testing::Values("", "a//b", "a/", "/a", "tag:", "tag:/x", "@LevelStart",
                                           "@LevelStart.", "@.x", "@A.b[x]", "@A.b[-1]", "@A.b[2", "@A.b[]",
                                           "$", "$1abc", "$A.b", "a/#x", "a/#", "a/#-1", "a/#+1",
                                           "a/#99999999999"));

} // namespace
} // namespace scenario
