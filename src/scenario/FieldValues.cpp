/*
 * Turns the words of a scenario into typed values, and typed values back into text and
 * comparisons. readValue() is told the field's kind and either fills in a value or explains why it
 * can't. kindOf(), describeValue() and sameValue() work from the alternative a Value holds, so
 * they depend on the order and types of that variant.
 */
#include "scenario/FieldValues.hpp"

#include "scenario/Format.hpp"
#include "scenario/Literals.hpp"

#include <array>
#include <cmath>
#include <string_view>

namespace scenario {
namespace {

// The order must follow FieldKind, since kindName() indexes by the enum's value.
constexpr std::array<std::string_view, 6> kindNames{"yes/no", "a whole number", "a number",
                                                    "a text", "a 3-vector",     "an object"};

std::string_view kindName(FieldKind kind) {
    return kindNames[static_cast<std::size_t>(kind)];
}

ValueReading problem(std::string text) {
    return {std::nullopt, std::move(text), false};
}

// Quoting makes a word text, so a quoted 5 is not accepted as a number.
std::optional<double> number(const Word& word) {
    return word.quoted ? std::nullopt : parseNumber(word.text);
}

} // namespace

ValueReading readValue(ScenarioHost& host, FieldKind kind, const std::vector<Word>& words) {
    const std::string holds = "the field holds " + std::string(kindName(kind));
    const bool vector = kind == FieldKind::Vector3;
    // Checking the count first is what makes words.front() and the three indexed reads below
    // valid, an empty list included.
    if (words.size() != (vector ? 3 : 1))
        return problem(holds + (vector ? "; give three numbers" : "; give one word"));
    const Word& word = words.front();
    const std::string notThat = holds + "; " + formatWord(word) + " is not " + std::string(kindName(kind));
    switch (kind) {
    case FieldKind::Bool: {
        const auto value = word.quoted ? std::nullopt : parseBoolean(word.text);
        if (!value) return problem(notThat);
        return {Value{*value}, {}, false};
    }
    case FieldKind::Int:
    case FieldKind::Float: {
        const auto value = number(word);
        // For Int the number must equal its own truncation: 3.0 passes, while 2.5 truncates to 2
        // and is refused. The accepted value is still stored as a double.
        if (!value || (kind == FieldKind::Int && std::trunc(*value) != *value)) return problem(notThat);
        return {Value{*value}, {}, false};
    }
    case FieldKind::Text:
        // Quoted or not, the word is taken as it stands, so a text field accepts words that look
        // like numbers.
        return {Value{word.text}, {}, false};
    case FieldKind::Vector3: {
        std::array<double, 3> parts{};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto value = number(words[i]);
            if (!value) return problem(holds + "; " + formatWord(words[i]) + " is not a number");
            parts[i] = *value;
        }
        return {Value{Vec3{parts[0], parts[1], parts[2]}}, {}, false};
    }
    case FieldKind::Object: {
        // A malformed reference is caught and reported as unreadable, while a well-formed one that
        // finds nothing sets missingObject, so callers can tell the two apart.
        Ref ref;
        try {
            ref = parseRef(word.text);
        } catch (const SyntaxError& error) {
            return problem(holds + "; " + error.what());
        }
        const auto object = host.resolve(ref);
        if (!object) return {std::nullopt, noObjectAt(ref.spelling), true};
        return {Value{ObjectValue{object}}, {}, false};
    }
    }
    return problem(holds + "; the runner does not know this kind of field");
}

// Indexed by the variant's position, so the list must keep the order of Value's alternatives. Int
// is never returned, as whole numbers share the double alternative.
FieldKind kindOf(const Value& value) {
    static constexpr std::array<FieldKind, 5> kinds{FieldKind::Bool, FieldKind::Float, FieldKind::Text,
                                                    FieldKind::Vector3, FieldKind::Object};
    return kinds[value.index()];
}

std::string describeValue(ScenarioHost& host, const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "yes" : "no";
    if (const auto* d = std::get_if<double>(&value)) return describeNumber(*d);
    if (const auto* s = std::get_if<std::string>(&value)) return quoteWord(*s);
    if (const auto* v = std::get_if<Vec3>(&value))
        return describeNumber(v->x) + " " + describeNumber(v->y) + " " + describeNumber(v->z);
    // The other alternatives were handled above, leaving an object value, which may be empty and
    // is then shown as "nothing".
    const auto& object = std::get<ObjectValue>(value).object;
    return object ? formatWord(host.describe(*object)) : "nothing";
}

// The tolerance is inclusive and is used only when both sides are numbers or both are vectors.
// Values of different kinds reach the plain comparison and are unequal. NaN is near nothing,
// itself included.
bool sameValue(const Value& a, const Value& b, double tolerance) {
    const auto near = [&](double x, double y) { return std::abs(x - y) <= tolerance; };
    const auto* da = std::get_if<double>(&a);
    const auto* db = std::get_if<double>(&b);
    if (da && db) return near(*da, *db);
    const auto* va = std::get_if<Vec3>(&a);
    const auto* vb = std::get_if<Vec3>(&b);
    if (va && vb) return near(va->x, vb->x) && near(va->y, vb->y) && near(va->z, vb->z);
    return a == b;
}

std::string noObjectAt(const std::string& spelling) {
    return "no object at " + formatWord(spelling);
}

} // namespace scenario
