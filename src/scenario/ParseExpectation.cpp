/*
 * Turns the words of one expectation into an Expectation value. parseExpectation matches the first
 * word against the rows of `forms` and runs that row's parser over a WordReader holding the
 * remaining words. A parser takes its words strictly left to right, so the order of the reads in
 * the code is the order of the words in the scenario line. Nothing is kept between calls, and a
 * form that cannot be read ends in an exception, not in a partly filled value.
 */
#include "scenario/Format.hpp"
#include "scenario/Parser.hpp"
#include "scenario/WordReader.hpp"

#include <array>
#include <limits>
#include <utility>

namespace scenario {
namespace {

constexpr double defaultTolerance = 0.0001;

using ExpectationParser = Expectation (*)(WordReader&);

// Shared by all yes/no forms. The `enabled` form alone has an extra word, the component class, and
// it sits between the object and the state, so it must be read before the boolean.
template <FlagCheck check> Expectation flag(WordReader& in) {
    ExpectFlag e{check, in.ref("the object (REF)"), {}, true};
    if constexpr (check == FlagCheck::Enabled) e.type = in.identifier("the component class");
    e.expected = in.boolean("the expected state");
    return e;
}

template <NameCheck check> Expectation name(WordReader& in) {
    Ref ref = in.ref("the object (REF)");
    return ExpectName{check, std::move(ref), in.word("the expected text or name").text};
}

template <EngineNumber which> Expectation engineNumber(WordReader& in) {
    return ExpectNumber{which, in.number("the expected value")};
}

// The bounds keep the cast to int lossless: a negative index or one above the int maximum is
// refused by the reader.
Expectation scene(WordReader& in) {
    return ExpectScene{static_cast<int>(in.integer("the scene index", 0, std::numeric_limits<int>::max()))};
}

// The tolerance is optional and last: `position REF 1 2 3` keeps 0.0001, while `position REF 1 2 3
// 0.05` replaces it.
Expectation position(WordReader& in) {
    ExpectPosition e{in.ref("the object (REF)"), in.vec3("the position"), defaultTolerance};
    if (!in.atEnd()) e.tolerance = in.nonNegative("the tolerance");
    return e;
}

// `absent` leaves the expected value empty, which is distinct from expecting 0. Any other word
// must be an integer that fits 32 bits.
Expectation pref(WordReader& in) {
    ExpectPref e{in.word("the key").text, std::nullopt};
    if (!in.takeKeyword("absent"))
        e.expected = static_cast<std::int32_t>(in.integer("the expected value (or absent)",
                                                          std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max()));
    return e;
}

Expectation field(WordReader& in) {
    ExpectField e;
    if (!in.nextIsMember()) e.ref = in.ref("the object (REF) or Type.field");
    const MemberName member = in.member("Type.field");
    e.type = member.type;
    e.field = member.member;
    // The number of words decides the meaning: 1 is a plain value, 2 a number and its tolerance, 3
    // a vector, 4 a vector and its tolerance. So `1 2 3 0.5` becomes the value `1 2 3` with
    // tolerance 0.5.
    std::vector<Word> words = in.rest();
    const auto isNumber = [](const Word& w) { return !w.quoted && parseNumber(w.text).has_value(); };
    if (words.empty()) in.fail("missing the expected value");
    if (words.size() == 2 || words.size() == 4) {
        if (!isNumber(words.front()))
            in.fail("a tolerance only follows a number or three numbers, not " + formatWord(words.front()));
        // Copied before pop_back destroys the original. Once it is gone, 2 or 4 words have become
        // 1 or 3 and the size checks below need no case for tolerances.
        const Word tolerance = words.back();
        words.pop_back();
        const auto value = parseNumber(tolerance.text);
        // isNumber goes first because it guards the dereference: a word that does not parse leaves
        // `value` empty. It also turns away a quoted number.
        if (!isNumber(tolerance) || *value < 0)
            in.fail(formatWord(tolerance) + " is not a tolerance (a number from 0)");
        e.tolerance = *value;
    }
    if (words.size() == 3) {
        for (const Word& w : words)
            if (!isNumber(w)) in.fail("a 3-vector is three numbers; " + formatWord(w) + " is not a number");
    } else if (words.size() != 1) {
        in.fail("the expected value is one word or three numbers, then an optional tolerance");
    }
    e.value = std::move(words);
    return e;
}

// `count` is looked for only after the exact form, so `log "x" count 3` becomes a Count check with
// 3. After `nolog` or `logstart` the same word stays unread.
template <LogCheck check> Expectation log(WordReader& in) {
    ExpectLog e{check, in.word("the log line").text, 0};
    if (check == LogCheck::Exact && in.takeKeyword("count")) {
        e.check = LogCheck::Count;
        e.count = in.integer("the count", 0, std::numeric_limits<std::int64_t>::max());
    }
    return e;
}

Expectation url(WordReader& in) {
    return ExpectUrl{in.word("the URL").text};
}

Expectation quit(WordReader& in) {
    return ExpectQuit{in.boolean("yes or no")};
}

// The array size is written out, so a new form needs it raised too. Too small a size does not
// compile, and too large a one leaves rows with an empty name and a null parser.
constexpr std::array<std::pair<std::string_view, ExpectationParser>, 21> forms{{
    {"scene", scene},
    {"active", flag<FlagCheck::Active>},
    {"enabled", flag<FlagCheck::Enabled>},
    {"widget", flag<FlagCheck::Widget>},
    {"kinematic", flag<FlagCheck::Kinematic>},
    {"camera", flag<FlagCheck::Camera>},
    {"button", flag<FlagCheck::Button>},
    {"audio", flag<FlagCheck::Audio>},
    {"text", name<NameCheck::Text>},
    {"sprite", name<NameCheck::Sprite>},
    {"clip", name<NameCheck::Clip>},
    {"position", position},
    {"pref", pref},
    {"field", field},
    {"timescale", engineNumber<EngineNumber::TimeScale>},
    {"volume", engineNumber<EngineNumber::Volume>},
    {"log", log<LogCheck::Exact>},
    {"nolog", log<LogCheck::Absent>},
    {"logstart", log<LogCheck::Prefix>},
    {"url", url},
    {"quit", quit},
}};

} // namespace

Expectation parseExpectation(const std::vector<Word>& words) {
    if (words.empty()) throw SyntaxError("missing what to expect");
    const Word& kind = words.front();
    ExpectationParser parser = nullptr;
    // A quoted word is text and not a keyword, so `"scene" 1` is reported as unknown.
    if (!kind.quoted)
        for (const auto& [formName, formParser] : forms)
            if (formName == kind.text) parser = formParser;
    if (!parser) throw SyntaxError("unknown expectation " + formatWord(kind));
    WordReader in(kind.text, std::vector<Word>(words.begin() + 1, words.end()));
    Expectation expectation = parser(in);
    in.end();
    return expectation;
}

} // namespace scenario
