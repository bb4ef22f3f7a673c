/*
 * Compares one expectation with what the host reports and returns an Outcome carrying the text to
 * show. checkExpectation() visits the expectation with a Checker, which has one call operator for
 * each alternative. References are resolved first: one that finds nothing is a plain failure,
 * while an error from the host means the check could not be made. That split matters to the
 * runner, which goes on after a failure but skips the rest of the file after a check that could
 * not be made.
 */
#include "scenario/Expectations.hpp"

#include "scenario/FieldValues.hpp"
#include "scenario/Format.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace scenario {
namespace {

// Used for engine numbers and for fields given no tolerance of their own: with 0.5 expected,
// 0.50005 holds and 0.5002 does not.
constexpr double defaultTolerance = 0.0001;

Outcome holdsIf(bool holds, std::string got) {
    return {holds ? Outcome::Kind::Holds : Outcome::Kind::Fails, std::move(got)};
}
Outcome fails(std::string got) {
    return {Outcome::Kind::Fails, std::move(got)};
}
Outcome cannotCheck(std::string why) {
    return {Outcome::Kind::CannotCheck, std::move(why)};
}

// One row of the flag table. The queries share a signature so that they fit one table; only the
// isEnabled row uses `type`, and the others ignore it.
struct FlagQuery {
    bool onOff; // the check reads on/off rather than yes/no
    HostResult<bool> (*query)(ScenarioHost&, ObjectId, const std::string& type);
};

// Indexed by FlagCheck.
const std::array<FlagQuery, 7> flagQueries{{
    {false, [](ScenarioHost& h, ObjectId o, const std::string&) { return h.isActive(o); }},
    {false, [](ScenarioHost& h, ObjectId o, const std::string& type) { return h.isEnabled(o, type); }},
    {true, [](ScenarioHost& h, ObjectId o, const std::string&) { return h.widgetOn(o); }},
    {false, [](ScenarioHost& h, ObjectId o, const std::string&) { return h.isKinematic(o); }},
    {true, [](ScenarioHost& h, ObjectId o, const std::string&) { return h.cameraOn(o); }},
    {true, [](ScenarioHost& h, ObjectId o, const std::string&) { return h.buttonOn(o); }},
    {true, [](ScenarioHost& h, ObjectId o, const std::string&) { return h.audioOn(o); }},
}};

// Indexed by NameCheck.
constexpr std::array<HostResult<std::string> (ScenarioHost::*)(ObjectId), 3> nameQueries{
    &ScenarioHost::text, &ScenarioHost::sprite, &ScenarioHost::clip};

// Adds an s unless the count is one: "0 lines", "1 line", "2 lines".
std::string plural(std::size_t n, std::string_view what) {
    return std::to_string(n) + " " + std::string(what) + (n == 1 ? "" : "s");
}

// Holds references only, so it must not outlive the host or the tally; checkExpectation() uses it
// as a temporary. std::visit requires an operator for each alternative, so a new kind of
// expectation does not compile until it is handled here.
class Checker {
  public:
    Checker(ScenarioHost& host, const LogTally& log) : host_(host), log_(log) {}

    Outcome operator()(const ExpectScene& e) const {
        const auto index = host_.sceneIndex();
        // An empty index compares unequal to any number, so a missing scene does not pass for
        // scene 0.
        return holdsIf(index == e.index, index ? "scene " + std::to_string(*index) : "no scene loaded");
    }

    Outcome operator()(const ExpectFlag& e) const {
        const auto object = host_.resolve(e.ref);
        if (!object) return fails(noObjectAt(e.ref.spelling));
        // The index is not range-checked: a new FlagCheck value needs a row at the matching
        // position in the table.
        const FlagQuery& flag = flagQueries[static_cast<std::size_t>(e.check)];
        const auto state = flag.query(host_, *object, e.type);
        if (!state.ok()) return cannotCheck(state.error());
        const bool on = state.value();
        return holdsIf(on == e.expected, flag.onOff ? (on ? "on" : "off") : (on ? "yes" : "no"));
    }

    Outcome operator()(const ExpectName& e) const {
        const auto object = host_.resolve(e.ref);
        if (!object) return fails(noObjectAt(e.ref.spelling));
        const auto shown = (host_.*nameQueries[static_cast<std::size_t>(e.check)])(*object);
        if (!shown.ok()) return cannotCheck(shown.error());
        return holdsIf(shown.value() == e.expected, quoteWord(shown.value()));
    }

    Outcome operator()(const ExpectPosition& e) const {
        const auto object = host_.resolve(e.ref);
        if (!object) return fails(noObjectAt(e.ref.spelling));
        const auto position = host_.position(*object);
        if (!position.ok()) return cannotCheck(position.error());
        const Value got{position.value()};
        // The tolerance applies to each coordinate by itself, not to the distance. With 0.1, being
        // 0.09 off in both x and z still holds, although the point is about 0.127 away.
        return holdsIf(sameValue(got, Value{e.expected}, e.tolerance), describeValue(host_, got));
    }

    Outcome operator()(const ExpectPref& e) const {
        const auto stored = host_.pref(e.key);
        // An absent key is unequal to any number, so expecting 0 fails on a key that was never
        // stored.
        return holdsIf(stored == e.expected, stored ? std::to_string(*stored) : "absent");
    }

    Outcome operator()(const ExpectField& e) const {
        // Without a reference the target names no object, which leaves the choice of component to
        // the host.
        MemberTarget target{std::nullopt, e.type, e.field};
        if (e.ref) {
            target.object = host_.resolve(*e.ref);
            if (!target.object) return fails(noObjectAt(e.ref->spelling));
        }
        const auto got = host_.field(target);
        if (!got.ok()) return cannotCheck(got.error());
        // The kind comes from the value just read. Numbers are held as doubles, so a whole-number
        // field counts as Float here, and expecting 2.5 of it is a failed comparison, not an
        // unreadable value.
        const FieldKind kind = kindOf(got.value());
        if (e.tolerance && kind != FieldKind::Float && kind != FieldKind::Vector3)
            return cannotCheck("a tolerance is only for numbers, and the field holds " +
                               describeValue(host_, got.value()));
        const ValueReading expected = readValue(host_, kind, e.value);
        if (!expected.value)
            return expected.missingObject ? fails(expected.problem) : cannotCheck(expected.problem);
        return holdsIf(sameValue(got.value(), *expected.value, e.tolerance.value_or(defaultTolerance)),
                       describeValue(host_, got.value()));
    }

    Outcome operator()(const ExpectNumber& e) const {
        const double value = e.which == EngineNumber::TimeScale ? host_.timeScale() : host_.masterVolume();
        return holdsIf(std::abs(value - e.expected) <= defaultTolerance, describeNumber(value));
    }

    Outcome operator()(const ExpectLog& e) const {
        const auto seen = static_cast<std::size_t>(log_.lines());
        const bool prefix = e.check == LogCheck::Prefix;
        // Count and Absent count exact matches, as Exact does; Prefix alone uses the other count.
        const auto count = static_cast<std::size_t>(prefix ? log_.starting(e.text) : log_.exact(e.text));
        switch (e.check) {
        case LogCheck::Exact:
            // This wording is built even when the line was found. It does no harm there, because
            // report() prints `got` only for an outcome that does not hold.
            return holdsIf(count > 0, "no such line among " + plural(seen, "line"));
        case LogCheck::Prefix:
            return holdsIf(count > 0, "no line starting so among " + plural(seen, "line"));
        case LogCheck::Count:
            return holdsIf(count == static_cast<std::size_t>(e.count), plural(count, "such line"));
        case LogCheck::Absent:
            return holdsIf(count == 0, plural(count, "such line"));
        }
        // Reached only by a value outside the enumerators, as each case above returns.
        return cannotCheck("unknown log check");
    }

    Outcome operator()(const ExpectUrl& e) const {
        const auto url = host_.lastUrl();
        return holdsIf(url == e.url, url ? quoteWord(*url) : "no URL opened");
    }

    Outcome operator()(const ExpectQuit& e) const {
        const bool asked = host_.quitRequested();
        return holdsIf(asked == e.expected, asked ? "yes" : "no");
    }

  private:
    ScenarioHost& host_;
    const LogTally& log_;
};

} // namespace

Outcome checkExpectation(ScenarioHost& host, const Expectation& expectation, const LogTally& log) {
    return std::visit(Checker(host, log), expectation);
}

} // namespace scenario
