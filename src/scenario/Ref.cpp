/*
 * Turns one word of a scenario file into a Ref without looking at a scene. parseRef picks the kind
 * from the prefix, cuts the word at its first slash into a base and the child steps, checks the
 * base by the rules of that kind and hands the steps to parseSteps. The whole word travels along
 * to the helpers, so that a failure deep inside still quotes it in full.
 */
#include "scenario/Ref.hpp"

#include "scenario/Lexer.hpp"
#include "scenario/Literals.hpp"

#include <limits>

namespace scenario {
namespace {

[[noreturn]] void fail(std::string_view word, const std::string& why) {
    throw SyntaxError("bad reference \"" + std::string(word) + "\": " + why);
}

// parseInteger is tested first, so front() is read on digits it has accepted. A leading sign is
// refused whatever the value, and the range check has to come before the cast to int.
int parseIndex(std::string_view word, std::string_view digits) {
    const auto value = parseInteger(digits);
    if (!value || digits.front() == '-' || digits.front() == '+' || *value > std::numeric_limits<int>::max())
        fail(word, "\"" + std::string(digits) + "\" is not an index (a whole number from 0)");
    return static_cast<int>(*value);
}

std::vector<RefStep> parseSteps(std::string_view word, std::string_view text) {
    std::vector<RefStep> steps;
    std::size_t start = 0;
    while (true) {
        const auto slash = text.find('/', start);
        // With no slash left, slash - start is larger than what remains and substr stops at the
        // end of the text. "a/#2/b" gives the name a, the index 2 and the name b; "a/" gives an
        // empty last part and fails.
        const std::string_view part = text.substr(start, slash - start);
        if (part.empty()) fail(word, "an empty name between slashes (a # outside quotes starts a comment)");
        if (part.front() == '#')
            steps.push_back({"", parseIndex(word, part.substr(1))});
        else
            steps.push_back({std::string(part), std::nullopt});
        if (slash == std::string_view::npos) return steps;
        start = slash + 1;
    }
}

// Splits "base/steps..." at the first slash; the steps are empty when there is none.
std::pair<std::string_view, std::string_view> splitBase(std::string_view text) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return {text, {}};
    // The slash stays on the steps so that parseRef can tell "tag:door", which has none, from
    // "tag:door/", which reaches parseSteps as an empty text and fails.
    return {text.substr(0, slash), text.substr(slash)};
}

void parseFieldBase(std::string_view word, std::string_view base, Ref& ref) {
    std::string_view member = base;
    if (const auto open = base.find('['); open != std::string_view::npos) {
        if (base.back() != ']') fail(word, "a list entry is written [i] at the end of the field");
        // For "items[12]" open is 5 and the size is 9, so 2 characters from position 6 are taken.
        // The closing bracket checked above makes the size at least open + 2, so the subtraction
        // cannot wrap.
        ref.fieldIndex = parseIndex(word, base.substr(open + 1, base.size() - open - 2));
        member = base.substr(0, open);
    }
    const auto name = parseMemberName(member);
    if (!name) fail(word, "expected @Type.field or @Type.field[i]");
    ref.name = name->type;
    ref.field = name->member;
}

} // namespace

Ref parseRef(std::string_view word) {
    if (word.empty()) fail(word, "an empty reference");
    Ref ref;
    ref.spelling = std::string(word);
    std::string_view rest;
    if (word.starts_with("tag:")) {
        ref.kind = Ref::Kind::Tag;
        const auto [base, steps] = splitBase(word.substr(4));
        if (base.empty()) fail(word, "tag: needs a tag name");
        ref.name = std::string(base);
        rest = steps;
    } else if (word.starts_with("@")) {
        ref.kind = Ref::Kind::Field;
        const auto [base, steps] = splitBase(word.substr(1));
        parseFieldBase(word, base, ref);
        rest = steps;
    } else if (word.starts_with("$")) {
        ref.kind = Ref::Kind::Component;
        const auto [base, steps] = splitBase(word.substr(1));
        if (!isIdentifier(base)) fail(word, "expected $Type with a class name");
        ref.name = std::string(base);
        rest = steps;
    } else {
        // A path has no base object, so the whole word is steps and the kind keeps its default,
        // Path.
        ref.steps = parseSteps(word, word);
        return ref;
    }
    if (!rest.empty()) ref.steps = parseSteps(word, rest.substr(1));
    return ref;
}

} // namespace scenario
