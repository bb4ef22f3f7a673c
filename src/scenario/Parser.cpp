/*
 * Turns scenario text into a list of commands and a list of errors. parseScenario cuts the text
 * into lines, lexes each and passes its words to parseCommand, which finds the parser for the
 * first word in `commands` and runs it over the rest. Parsers pull their arguments from a
 * WordReader in written order, and expectations are handed on to parseExpectation. A SyntaxError
 * from any of these steps is caught in the line loop, so a bad line costs only itself and the
 * following lines are still read.
 */
#include "scenario/Parser.hpp"

#include "scenario/Format.hpp"
#include "scenario/WordReader.hpp"

#include <array>
#include <limits>
#include <utility>

namespace scenario {
namespace {

// Kept as 64-bit, the type the limits are compared in, although the value is the int maximum.
// Results bounded by it can be cast to int without loss.
constexpr std::int64_t maxInt = std::numeric_limits<int>::max();
constexpr std::int64_t maxInt64 = std::numeric_limits<std::int64_t>::max();

using CommandParser = CommandBody (*)(WordReader&);

// The sub-keyword picks the command. Like several parsers here, this one counts on fail() never
// returning: what follows it assumes `set` was taken.
CommandBody prefs(WordReader& in) {
    if (in.takeKeyword("clear")) return PrefsClear{};
    if (!in.takeKeyword("set")) in.fail("expected prefs clear or prefs set KEY INT");
    std::string key = in.word("the key").text;
    const auto value = in.integer("the value", std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
    return PrefsSet{std::move(key), static_cast<std::int32_t>(value)};
}

CommandBody restart(WordReader&) {
    return Restart{};
}

CommandBody platform(WordReader& in) {
    static constexpr std::array<std::pair<std::string_view, Platform>, 5> platforms{{
        {"android", Platform::Android},
        {"iphone", Platform::IPhone},
        {"editor-mac", Platform::EditorMac},
        {"editor-win", Platform::EditorWin},
        {"linux", Platform::Linux},
    }};
    const Word& name = in.word("the platform");
    for (const auto& [word, value] : platforms)
        if (!name.quoted && word == name.text) return SetPlatform{value};
    in.fail("unknown platform " + formatWord(name) + " (android, iphone, editor-mac, editor-win or linux)");
}

CommandBody screen(WordReader& in) {
    const auto width = in.integer("the width", 1, maxInt);
    const auto height = in.integer("the height", 1, maxInt);
    return SetScreen{static_cast<int>(width), static_cast<int>(height)};
}

CommandBody dt(WordReader& in) {
    return SetFrameTime{in.positive("the frame time in seconds")};
}

CommandBody seed(WordReader& in) {
    // The reader yields a signed value, so seeds run from 0 to the signed 64-bit maximum and the
    // upper half of the unsigned range cannot be written.
    return SetSeed{static_cast<std::uint64_t>(in.integer("the seed", 0, maxInt64))};
}

CommandBody ads(WordReader& in) {
    if (in.takeKeyword("fill")) return SetAdsFill{in.boolean("yes or no")};
    if (in.takeKeyword("delay")) return SetAdsDelay{in.nonNegative("the delay in seconds")};
    in.fail("expected ads fill yes|no or ads delay SECONDS");
}

CommandBody load(WordReader& in) {
    return LoadScene{static_cast<int>(in.integer("the scene index", 0, maxInt))};
}

CommandBody frames(WordReader& in) {
    return RunFrames{in.integer("the number of frames", 0, maxInt64)};
}

CommandBody run(WordReader& in) {
    return RunSeconds{in.nonNegative("the seconds")};
}

// Read from the end, because the expectation in front has no fixed length. In `until scene 2
// within 5` the last word is the duration, the one before it must be `within`, and `scene 2` is
// left. Only that position is examined, so a `within` inside the expectation does no harm.
CommandBody until(WordReader& in) {
    std::vector<Word> words = in.rest();
    const bool shaped =
        words.size() >= 3 && !words[words.size() - 2].quoted && words[words.size() - 2].text == "within";
    if (!shaped) in.fail("expected until EXPECTATION within SECONDS");
    // The duration gets a reader of its own, since rest() has already taken the words from `in`.
    // It is read before the resize below drops it, so a bad duration is reported ahead of a bad
    // expectation.
    WordReader seconds("until", {words.back()});
    Until command{Expectation{}, seconds.nonNegative("the seconds after within")};
    words.resize(words.size() - 2);
    command.expectation = parseExpectation(words);
    return command;
}

PointerTarget pointerTarget(WordReader& in) {
    // `via` stays empty unless the keyword follows the object.
    ObjectPoint point{in.ref("the object (REF)"), std::nullopt};
    if (in.takeKeyword("via")) point.via = in.ref("the camera object after via");
    return point;
}

ScreenPoint screenPoint(WordReader& in) {
    // X goes into a local first so that the two reads plainly happen in written order.
    const double x = in.number("X");
    return {x, in.number("Y")};
}

// Tap and Press each take either an object or a screen point. The `-at` spellings choose the
// point, so a number is not mistaken for an object's name.
CommandBody tap(WordReader& in) {
    return Tap{pointerTarget(in)};
}
CommandBody tapAt(WordReader& in) {
    return Tap{screenPoint(in)};
}
CommandBody press(WordReader& in) {
    return Press{pointerTarget(in)};
}
CommandBody pressAt(WordReader& in) {
    return Press{screenPoint(in)};
}
CommandBody release(WordReader&) {
    return Release{};
}

CommandBody touch(WordReader& in) {
    const int id = static_cast<int>(in.integer("the touch id", 0, maxInt));
    if (in.takeKeyword("begin")) return Touch{id, TouchPhase::Begin, screenPoint(in)};
    if (in.takeKeyword("move")) return Touch{id, TouchPhase::Move, screenPoint(in)};
    // Lifting a finger takes no coordinates, so the point keeps its default value.
    if (in.takeKeyword("end")) return Touch{id, TouchPhase::End, {}};
    in.fail("expected touch ID begin X Y, touch ID move X Y or touch ID end");
}

CommandBody mouse(WordReader& in) {
    if (in.takeKeyword("down")) return MouseButton{true};
    if (in.takeKeyword("up")) return MouseButton{false};
    // With neither `down` nor `up` the words are read as coordinates: `mouse 100 200` moves the
    // pointer. A misspelt `down` is therefore reported as a bad X.
    return MouseMove{screenPoint(in)};
}

CommandBody key(WordReader& in) {
    // The back key is escape, and it only ever arrives as a release.
    if (in.takeKeyword("back")) return Key{"escape", false};
    // `back` has been ruled out by now, so this is an ordinary key name and a direction must
    // follow it.
    std::string name = in.word("the key name").text;
    if (in.takeKeyword("down")) return Key{std::move(name), true};
    if (in.takeKeyword("up")) return Key{std::move(name), false};
    in.fail("expected key back or key NAME down|up");
}

CommandBody axis(WordReader& in) {
    std::string name = in.word("the axis name").text;
    return Axis{std::move(name), in.number("the axis value")};
}

CommandBody accel(WordReader& in) {
    return Accel{in.vec3("the reading")};
}

CommandBody joystick(WordReader& in) {
    std::string name = in.word("the joystick name").text;
    // Tried before the numbers, because `release` stands where X would otherwise be.
    if (in.takeKeyword("release")) return JoystickRelease{std::move(name)};
    const double x = in.number("X");
    return JoystickHold{std::move(name), x, in.number("Y")};
}

// One parser serves the three physics events. The kind is fixed by the table row, and the order of
// the two objects is kept.
template <PhysicsEventKind kind> CommandBody physicsEvent(WordReader& in) {
    Ref first = in.ref("the first object (REF1)");
    return PhysicsEvent{kind, std::move(first), in.ref("the second object (REF2)")};
}

// The order of the tests sets the type: `"5"` is text, a bare boolean word is a bool, `5` is a
// number, and whatever remains is taken as an object reference. Text passed to a call therefore
// needs quotes.
Argument argument(const Word& word) {
    if (word.quoted) return word.text;
    if (const auto value = parseBoolean(word.text)) return *value;
    if (const auto value = parseNumber(word.text)) return *value;
    return parseRef(word.text);
}

// `call` and `sequence` share one grammar and differ only in the flag stored here.
template <bool isSequence> CommandBody call(WordReader& in) {
    Call command;
    command.sequence = isSequence;
    // The object may be left out. The reader looks ahead for the Type.name form, and only when the
    // next word is not one is it taken as the object.
    if (!in.nextIsMember()) command.ref = in.ref("the object (REF) or Type.name");
    MemberName member = in.member("Type.name");
    command.type = std::move(member.type);
    command.member = std::move(member.member);
    for (const Word& word : in.rest()) {
        // argument() works on a bare word and knows nothing of the reader, so its error is passed
        // on through fail() to be reported like the parser's other errors.
        try {
            command.args.push_back(argument(word));
        } catch (const SyntaxError& error) {
            in.fail(error.what());
        }
    }
    return command;
}

CommandBody set(WordReader& in) {
    SetField command;
    if (!in.nextIsMember()) command.ref = in.ref("the object (REF) or Type.field");
    MemberName member = in.member("Type.field");
    command.type = std::move(member.type);
    command.field = std::move(member.member);
    // The value is kept as words and not converted here. One word may be anything, three must be
    // unquoted numbers, and any other count is refused. Unlike the `field` expectation, there is
    // no tolerance to split off.
    command.value = in.rest();
    if (command.value.size() == 3) {
        for (const Word& word : command.value)
            if (word.quoted || !parseNumber(word.text))
                in.fail("a 3-vector is three numbers; " + formatWord(word) + " is not a number");
    } else if (command.value.size() != 1) {
        in.fail("the value is one word or three numbers");
    }
    return command;
}

template <bool active> CommandBody showHide(WordReader& in) {
    return SetActive{in.ref("the object (REF)"), active};
}

template <bool enabled> CommandBody enableDisable(WordReader& in) {
    Ref ref = in.ref("the object (REF)");
    return SetEnabled{std::move(ref), in.identifier("the component class"), enabled};
}

CommandBody place(WordReader& in) {
    Place command{in.ref("the object (REF)"), in.vec3("the position"), std::nullopt};
    // Without a fourth number the heading stays empty, which is not the same as a heading of 0.
    if (!in.atEnd()) command.yawDegrees = in.number("the heading in degrees");
    return command;
}

// Options may come in any order after the name, each at most once. Every pass of the loop either
// takes a keyword with its values or fails, so the loop ends when the words do.
CommandBody spawn(WordReader& in) {
    Spawn command;
    command.spec.name = in.word("the name").text;
    bool tag = false, shape = false, trigger = false, at = false, under = false;
    // Called right after the keyword is taken and before its values are read, so a repeated option
    // is reported as such and cannot overwrite the first.
    const auto once = [&](bool& seen, std::string_view option) {
        if (seen) in.fail(std::string(option) + " is given twice");
        seen = true;
    };
    while (!in.atEnd()) {
        if (in.takeKeyword("tag")) {
            once(tag, "tag");
            command.spec.tag = in.word("the tag").text;
        } else if (in.takeKeyword("box")) {
            // Box and sphere share the `shape` flag, so `box 1 1 1 sphere 2` is refused just like
            // two boxes.
            once(shape, "a collider shape (box or sphere)");
            command.spec.shape = ColliderShape::Box;
            const double x = in.positive("the box size X");
            const double y = in.positive("the box size Y");
            command.spec.boxSize = {x, y, in.positive("the box size Z")};
        } else if (in.takeKeyword("sphere")) {
            once(shape, "a collider shape (box or sphere)");
            command.spec.shape = ColliderShape::Sphere;
            command.spec.sphereRadius = in.positive("the sphere radius");
        } else if (in.takeKeyword("trigger")) {
            once(trigger, "trigger");
            command.spec.trigger = true;
        } else if (in.takeKeyword("at")) {
            once(at, "at");
            command.spec.position = in.vec3("the position");
        } else if (in.takeKeyword("under")) {
            once(under, "under");
            command.under = in.ref("the parent object (REF)");
        } else {
            // A failed takeKeyword leaves the word in place, so peek() still shows the unknown
            // option. The loop condition guarantees there is one.
            in.fail("unknown option " + formatWord(in.peek()) + " (tag, box, sphere, trigger, at or under)");
        }
    }
    return command;
}

CommandBody expect(WordReader& in) {
    // rest() hands over all remaining words, so checking for surplus ones falls to
    // parseExpectation and its own reader.
    return Expect{parseExpectation(in.rest())};
}

CommandBody log(WordReader& in) {
    if (in.takeKeyword("clear")) return LogClear{};
    if (in.takeKeyword("print")) return LogPrint{};
    in.fail("expected log clear or log print");
}

CommandBody screenshot(WordReader& in) {
    return Screenshot{in.word("the picture's file name").text};
}

// The words a line may begin with. A new command needs a row here and a larger array size. Names
// are matched whole, so `tap` and `tap-at` do not clash whatever their order.
constexpr std::array<std::pair<std::string_view, CommandParser>, 37> commands{{
    {"prefs", prefs},
    {"restart", restart},
    {"platform", platform},
    {"screen", screen},
    {"dt", dt},
    {"seed", seed},
    {"ads", ads},
    {"load", load},
    {"frames", frames},
    {"run", run},
    {"until", until},
    {"tap", tap},
    {"tap-at", tapAt},
    {"press", press},
    {"press-at", pressAt},
    {"release", release},
    {"touch", touch},
    {"mouse", mouse},
    {"key", key},
    {"axis", axis},
    {"accel", accel},
    {"joystick", joystick},
    {"contact", physicsEvent<PhysicsEventKind::Contact>},
    {"trigger", physicsEvent<PhysicsEventKind::Trigger>},
    {"bump", physicsEvent<PhysicsEventKind::Bump>},
    {"call", call<false>},
    {"sequence", call<true>},
    {"set", set},
    {"show", showHide<true>},
    {"hide", showHide<false>},
    {"enable", enableDisable<true>},
    {"disable", enableDisable<false>},
    {"place", place},
    {"spawn", spawn},
    {"expect", expect},
    {"log", log},
    {"screenshot", screenshot},
}};

CommandParser findCommand(const Word& name) {
    if (name.quoted) return nullptr;
    for (const auto& [word, parser] : commands)
        if (word == name.text) return parser;
    return nullptr;
}

} // namespace

// The first word selects the parser and is left out of the reader's words. end() comes after the
// parser, when optional parts have had their chance to be taken.
CommandBody parseCommand(const std::vector<Word>& words) {
    if (words.empty()) throw SyntaxError("an empty command");
    const CommandParser parser = findCommand(words.front());
    if (!parser) throw SyntaxError("unknown command " + formatWord(words.front()));
    WordReader in(words.front().text, std::vector<Word>(words.begin() + 1, words.end()));
    CommandBody body = parser(in);
    in.end();
    return body;
}

ParsedScenario parseScenario(std::string_view text) {
    // A byte-order mark is not part of the first command.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    ParsedScenario parsed;
    // Raised for every line, blank and faulty ones too, so the numbers in commands and errors
    // match the file, counting from 1.
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Without a newline the rest of the text is the last line and is removed whole. A final
        // newline starts no extra line: "a\n" gives one. `line` remains valid, since only the view
        // is shortened and not the characters behind it.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Files with CRLF line ends leave a carriage return here, which would otherwise stay
        // attached to the end of the line.
        if (line.ends_with('\r')) line.remove_suffix(1);
        try {
            // Lexing is inside the try as well, so a line that cannot be split into words becomes
            // an error entry like any other.
            std::vector<Word> words = lexLine(line);
            if (words.empty()) continue;
            CommandBody body = parseCommand(words);
            // The words are moved only now, after parseCommand has read them. The command keeps
            // them beside its parsed body.
            parsed.commands.push_back({lineNumber, std::move(words), std::move(body)});
        } catch (const SyntaxError& error) {
            parsed.errors.push_back({lineNumber, error.what()});
        }
    }
    return parsed;
}

} // namespace scenario
