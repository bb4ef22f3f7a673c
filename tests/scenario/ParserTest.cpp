/*
 * Checks the parser from a line of text to a typed command, and from a whole file to commands and
 * errors. Single lines go through the lexer and parser in parseLine; as then picks the expected
 * command type, and the tests look at its fields. Faulty lines are table cases that must throw a
 * SyntaxError with a certain phrase. The last test covers parseScenario, which collects errors
 * instead of throwing the first one.
 */
#include "scenario/Parser.hpp"

#include <gtest/gtest.h>

namespace scenario {
namespace {

// Lexing comes first because the parser needs to know which words were quoted. Both steps report a
// bad line by throwing SyntaxError.
CommandBody parseLine(const std::string& line) {
    return parseCommand(lexLine(line));
}

// A wrong type is recorded as a failure and gives a default T, so the caller's checks still run
// against empty fields. An ASSERT would not compile here, as it needs a function that returns
// void. T must be default constructible.
template <class T> T as(const std::string& line) {
    const CommandBody body = parseLine(line);
    const T* command = std::get_if<T>(&body);
    EXPECT_NE(command, nullptr) << line << " parsed as alternative " << body.index();
    return command ? *command : T{};
}

TEST(ParserTest, CallTakesAnOptionalObjectAndTypedArguments) {
    const Call plain = as<Call>("call GameDialogs.Dia_Success");
    EXPECT_FALSE(plain.sequence);
    EXPECT_FALSE(plain.ref);
    EXPECT_EQ(plain.type, "GameDialogs");
    EXPECT_EQ(plain.member, "Dia_Success");
    EXPECT_TRUE(plain.args.empty());

    const Call full =
        as<Call>(R"(call tag:MainCamera GameDialogs.Dia_Paused yes -2.5 "some text" hud/pause)");
    // The first word is not a Type.name, so it is taken as the object and the member is looked for
    // in the second.
    ASSERT_TRUE(full.ref);
    EXPECT_EQ(full.ref->spelling, "tag:MainCamera");
    // Stops the test before the indexing below could run past the end. The four words give a
    // boolean, a number, a text and, for the bare word that is none of these, an object reference.
    ASSERT_EQ(full.args.size(), 4u);
    EXPECT_EQ(std::get<bool>(full.args[0]), true);
    EXPECT_EQ(std::get<double>(full.args[1]), -2.5);
    EXPECT_EQ(std::get<std::string>(full.args[2]), "some text");
    EXPECT_EQ(std::get<Ref>(full.args[3]).spelling, "hud/pause");

    // a quoted "yes" or "2" is text, not a boolean or a number
    const Call texts = as<Call>(R"(sequence Briefing.MissionCorutine2 "yes" "2")");
    EXPECT_TRUE(texts.sequence);
    EXPECT_EQ(std::get<std::string>(texts.args[0]), "yes");
    EXPECT_EQ(std::get<std::string>(texts.args[1]), "2");
}

// A bare Type.name in first place would be taken as the member, so an object whose name has a
// point in it needs quotes to be read as an object.
TEST(ParserTest, AnObjectNamedLikeAMemberIsQuoted) {
    const Call quoted = as<Call>(R"(call "Model.001" Wheel.Spin)");
    ASSERT_TRUE(quoted.ref);
    EXPECT_EQ(quoted.ref->spelling, "Model.001");
    EXPECT_EQ(quoted.type, "Wheel");

    // bare, the first word is the member and the second an argument naming an object
    const Call bare = as<Call>("call Model.Spin Wheel.Left");
    EXPECT_FALSE(bare.ref);
    EXPECT_EQ(bare.type, "Model");
    EXPECT_EQ(std::get<Ref>(bare.args.at(0)).spelling, "Wheel.Left");
}

// The value stays a list of words here, and the number of words decides how they are split.
TEST(ParserTest, SetAndExpectFieldKeepValueWordsAndTolerance) {
    const SetField classWide = as<SetField>("set LevelStart.count 2");
    EXPECT_FALSE(classWide.ref);
    EXPECT_EQ(classWide.field, "count");
    ASSERT_EQ(classWide.value.size(), 1u);
    EXPECT_EQ(classWide.value[0].text, "2");

    const SetField vector = as<SetField>(R"(set "Pizza Counter" Marker.offset 1 2 3)");
    ASSERT_TRUE(vector.ref);
    EXPECT_EQ(vector.ref->spelling, "Pizza Counter");
    EXPECT_EQ(vector.value.size(), 3u);

    // One word is the value, two are a value and its tolerance, three are a vector, and four are a
    // vector and its tolerance. Five are refused in the error cases below.
    const auto plain = std::get<ExpectField>(as<Expect>("expect field Car.speed 1.5").expectation);
    EXPECT_FALSE(plain.tolerance);
    const auto tolerant = std::get<ExpectField>(as<Expect>("expect field van Car.speed 1.5 0.1").expectation);
    ASSERT_TRUE(tolerant.ref);
    EXPECT_EQ(tolerant.value.size(), 1u);
    EXPECT_EQ(tolerant.tolerance, 0.1);
    const auto vec = std::get<ExpectField>(as<Expect>("expect field Car.centre 1 2 3 0.5").expectation);
    EXPECT_EQ(vec.value.size(), 3u);
    EXPECT_EQ(vec.tolerance, 0.5);
    // The quotes make this a single word, so it is a text and not a vector of three numbers.
    const auto text = std::get<ExpectField>(as<Expect>(R"(expect field Label.text "1 2 3")").expectation);
    EXPECT_EQ(text.value.at(0).text, "1 2 3");
}

TEST(ParserTest, UntilTakesTheLastTwoWordsAsItsLimit) {
    const Until scene = as<Until>("until scene 3 within 2.5");
    EXPECT_EQ(std::get<ExpectScene>(scene.expectation).index, 3);
    EXPECT_EQ(scene.seconds, 2.5);

    // The watched text is itself "within". The limit must be taken from the end of the line,
    // because a search for the first "within" would cut the expectation short.
    const Until log = as<Until>(R"(until log "within" count 2 within 1)");
    const auto& expectation = std::get<ExpectLog>(log.expectation);
    EXPECT_EQ(expectation.check, LogCheck::Count);
    EXPECT_EQ(expectation.text, "within");
    EXPECT_EQ(expectation.count, 2);
}

TEST(ParserTest, InputCommands) {
    // "back" is another name for the escape key and takes no direction: "key back up" is refused
    // in the error cases below.
    const Key back = as<Key>("key back");
    EXPECT_EQ(back.name, "escape");
    EXPECT_FALSE(back.down);
    EXPECT_TRUE(as<Key>("key space down").down);
    // The word after the name decides the command: numbers hold the stick, while "release" gives a
    // different type.
    EXPECT_EQ(as<JoystickHold>("joystick Move_Turn_Joystick 0 1").y, 1.0);
    EXPECT_EQ(as<JoystickRelease>("joystick Move_Turn_Joystick release").name, "Move_Turn_Joystick");
    EXPECT_EQ(as<Touch>("touch 1 end").phase, TouchPhase::End);
    EXPECT_EQ(as<Touch>("touch 0 move 10 20").point, (ScreenPoint{10, 20}));
    EXPECT_TRUE(as<MouseButton>("mouse down").down);
    EXPECT_EQ(as<MouseMove>("mouse 5 6").point, (ScreenPoint{5, 6}));
    const Tap via = as<Tap>("tap play via tag:MenuCamera");
    // A target is either an object, with an optional camera to look through, or a plain screen
    // point as in press-at below.
    const auto& target = std::get<ObjectPoint>(via.target);
    EXPECT_EQ(target.ref.spelling, "play");
    EXPECT_EQ(target.via->spelling, "tag:MenuCamera");
    EXPECT_EQ(std::get<ScreenPoint>(as<Press>("press-at 400 240").target), (ScreenPoint{400, 240}));
}

TEST(ParserTest, SpawnOptionsInAnyOrder) {
    // "Box" here is the value of tag and must not be taken for the box option, which would clash
    // with the sphere.
    const Spawn spawn = as<Spawn>("spawn Crate under props at 1 2 3 trigger sphere 0.5 tag Box");
    EXPECT_EQ(spawn.spec.name, "Crate");
    EXPECT_EQ(spawn.spec.tag, "Box");
    EXPECT_EQ(spawn.spec.shape, ColliderShape::Sphere);
    EXPECT_EQ(spawn.spec.sphereRadius, 0.5);
    EXPECT_TRUE(spawn.spec.trigger);
    EXPECT_EQ(spawn.spec.position, (Vec3{1, 2, 3}));
    // The parent is kept as a reference beside the spec, since the spec's own parent is an object
    // id and that takes a host to resolve.
    EXPECT_EQ(spawn.under->spelling, "props");

    // without options: a unit box at the origin under the scene root
    const Spawn plain = as<Spawn>("spawn Crate");
    EXPECT_EQ(plain.spec.shape, ColliderShape::Box);
    EXPECT_EQ(plain.spec.boxSize, (Vec3{1, 1, 1}));
    EXPECT_FALSE(plain.spec.trigger);
    EXPECT_FALSE(plain.under);
}

TEST(ParserTest, SetUpCommands) {
    EXPECT_EQ(as<SetPlatform>("platform editor-win").platform, Platform::EditorWin);
    EXPECT_EQ(as<SetPlatform>("platform linux").platform, Platform::Linux);
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int,
    // so its negation would have a wider type. One past the upper end is refused in the error
    // cases below.
    EXPECT_EQ(as<PrefsSet>("prefs set LevelOpen -2147483648").value, -2147483647 - 1);
    EXPECT_FALSE(as<SetAdsFill>("ads fill off").fill);
    EXPECT_EQ(as<SetAdsDelay>("ads delay 0").seconds, 0.0);
    // Zero frames and a zero delay are allowed, unlike a frame time of 0, which is refused.
    EXPECT_EQ(as<RunFrames>("frames 0").count, 0);
    EXPECT_EQ(as<Place>("place van 1 2 3 90").yawDegrees, 90.0);
    EXPECT_FALSE(as<Place>("place van 1 2 3").yawDegrees);
    // "absent" expects that the preference does not exist, which is not the same as expecting 0.
    EXPECT_EQ(std::get<ExpectPref>(as<Expect>("expect pref LevelOpen absent").expectation).expected,
              std::nullopt);
    EXPECT_EQ(as<Screenshot>(R"(screenshot "/tmp/level 1.png")").file, "/tmp/level 1.png");
}

// A line that must be refused, with a phrase its error must contain. Matching a part lets the rest
// of the wording change without breaking the case.
struct BadCommand {
    const char* line;
    const char* message; // part of the message
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadCommand. Failures then show the scenario line as the parameter.
void PrintTo(const BadCommand& c, std::ostream* os) {
    *os << c.line;
}

class ParserErrors : public ::testing::TestWithParam<BadCommand> {};

// A line that parses is a failure too. An exception of another type is not caught here and fails
// the case through GoogleTest.
TEST_P(ParserErrors, NameTheFault) {
    try {
        parseLine(GetParam().line);
        FAIL() << "no error for " << GetParam().line;
    } catch (const SyntaxError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << GetParam().line << ": " << error.what();
    }
}

// Several cases turn on how words are shared out. In "expect enabled play yes" the words are taken
// as object and class, so the state is missing. "set LevelStart.count 1 2" is refused because set
// has no tolerance, while expect field would accept two words. "box 1 1 1 sphere 2" counts as
// given twice because both options choose the one shape. "Bob 0.1" has the form of a value with a
// tolerance, but Bob is not a number.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParserErrors,
    ::testing::Values(
        BadCommand{"tapp play", "unknown command tapp"},
        BadCommand{R"("tap" play)", "unknown command \"tap\""}, BadCommand{"restart now", "unexpected now"},
        BadCommand{"frames -1", "from 0"}, BadCommand{"frames 1.5", "1.5 is not a whole number"},
        BadCommand{"run soon", "soon is not a number"}, BadCommand{"dt 0", "more than 0"},
        BadCommand{"screen 800", "missing the height"},
        BadCommand{"prefs set LevelOpen 2147483648", "the value must be from"},
        BadCommand{"prefs reset", "prefs clear or prefs set"},
        BadCommand{"platform windows", "unknown platform windows"},
        BadCommand{"ads fill maybe", "maybe is not yes/no"},
        BadCommand{"until scene 1", "until EXPECTATION within SECONDS"},
        BadCommand{"until scene 1 within", "until EXPECTATION within SECONDS"},
        BadCommand{"until scene x within 2", "x is not a whole number"},
        BadCommand{"tap play via", "missing the camera object"},
        BadCommand{"tap a//b", "bad reference \"a//b\""}, BadCommand{"touch 0 begin 1", "missing Y"},
        BadCommand{"touch -1 end", "from 0"}, BadCommand{"mouse 1", "missing Y"},
        BadCommand{"key w sideways", "key back or key NAME down|up"},
        BadCommand{"key back up", "unexpected up"}, BadCommand{"joystick stick 0.5", "missing Y"},
        BadCommand{"call play", "missing Type.name"},
        BadCommand{"call play Dia_Success", "Dia_Success is not Type.name"},
        BadCommand{"call A.b x//y", "bad reference"},
        BadCommand{"set LevelStart.count", "one word or three numbers"},
        BadCommand{"set LevelStart.count 1 2", "one word or three numbers"},
        BadCommand{"set Marker.offset 1 two 3", "two is not a number"},
        BadCommand{"enable van 3D", "3D is not a class name"},
        BadCommand{"place van 1 2", "missing the position Z"},
        BadCommand{"spawn Crate box 1 2", "missing the box size Z"},
        BadCommand{"spawn Crate tag a tag b", "tag is given twice"},
        BadCommand{"spawn Crate box 1 1 1 sphere 2", "given twice"},
        BadCommand{"spawn Crate sphere 0", "more than 0"},
        BadCommand{"spawn Crate colour red", "unknown option colour"},
        BadCommand{"log rotate", "log clear or log print"}, BadCommand{"screenshot", "missing the picture's file"}, BadCommand{"expect", "missing what to expect"},
        BadCommand{"expect weather sunny", "unknown expectation weather"},
        BadCommand{"expect scene", "missing the scene index"},
        BadCommand{"expect active play maybe", "maybe is not yes/no"},
        BadCommand{"expect enabled play yes", "missing the expected state"},
        BadCommand{"expect position van 1 2", "missing the position Z"},
        BadCommand{"expect position van 1 2 3 -1", "must not be negative"},
        BadCommand{"expect pref LevelOpen many", "many is not a whole number"},
        BadCommand{"expect field Car.name Bob 0.1", "a tolerance only follows a number"},
        BadCommand{"expect field Car.speed 1 -0.1", "is not a tolerance"},
        BadCommand{"expect field Car.centre 1 2 x", "x is not a number"},
        BadCommand{"expect field Car.speed", "missing the expected value"},
        BadCommand{"expect field Car.speed 1 2 3 4 5", "one word or three numbers"},
        BadCommand{R"(expect log "x" count -1)", "from 0"},
        BadCommand{R"(expect text play "a" "b")", "unexpected \"b\""},
        BadCommand{"expect quit maybe", "maybe is not yes/no"}));

// The text mixes a byte order mark, both kinds of line ending, a blank line and a last line
// without an ending. None of these may disturb the words or the line numbers.
TEST(ParserTest, WholeFileKeepsLineNumbersAndReportsEveryBadLine) {
    const ParsedScenario parsed = parseScenario("\xEF\xBB\xBF# a scenario\r\n"
                                                "load 3\r\n"
                                                "\n"
                                                "frames two\n"
                                                "   # indented comment\n"
                                                "expect scene 3\n"
                                                "tapp\n"
                                                "run 1"); // no newline at the end
    ASSERT_EQ(parsed.commands.size(), 3u);
    EXPECT_EQ(parsed.commands[0].line, 2);
    EXPECT_EQ(parsed.commands[1].line, 6);
    EXPECT_EQ(parsed.commands[2].line, 8);
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0].line, 4);
    // Here the whole message is compared: the command's name, the word at fault, and what that
    // word was meant to be.
    EXPECT_EQ(parsed.errors[0].message, "frames: two is not a whole number (the number of frames)");
    EXPECT_EQ(parsed.errors[1].line, 7);
}

} // namespace
} // namespace scenario
