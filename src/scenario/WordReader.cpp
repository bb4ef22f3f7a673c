/*
 * Walks a cursor, next_, over the words of one command and turns each into the type its caller
 * asks for. The typed readers take their word through word(), then convert it, and any mismatch
 * goes to fail(), which throws with the command's name in front. The cursor stays between 0 and
 * the word count, because it moves by one after an atEnd() check or jumps to the end in rest(). A
 * command handler finishes with end() to refuse leftover words.
 */
#include "scenario/WordReader.hpp"

#include "scenario/Format.hpp"

#include <utility>

namespace scenario {

WordReader::WordReader(std::string command, std::vector<Word> words)
    : command_(std::move(command)), words_(std::move(words)) {}

void WordReader::fail(const std::string& message) const {
    throw SyntaxError(command_ + ": " + message);
}

const Word& WordReader::peek() const {
    if (atEnd()) fail("missing a word at the end");
    return words_[next_];
}

// A quoted word does not count as a keyword, so text that happens to spell one can still be given
// in quotes. On false the cursor has not moved, and the caller can try another keyword.
bool WordReader::takeKeyword(std::string_view keyword) {
    if (atEnd() || words_[next_].quoted || words_[next_].text != keyword) return false;
    ++next_;
    return true;
}

bool WordReader::nextIsMember() const {
    return !atEnd() && !words_[next_].quoted && parseMemberName(words_[next_].text).has_value();
}

const Word& WordReader::word(std::string_view what) {
    if (atEnd()) fail("missing " + std::string(what));
    return words_[next_++];
}

double WordReader::number(std::string_view what) {
    // The word is already taken when the check fails, but the reference stays good for the message
    // because words_ is not changed.
    const Word& w = word(what);
    const auto value = parseNumber(w.text);
    if (!value || w.quoted) fail(formatWord(w) + " is not a number (" + std::string(what) + ")");
    return *value;
}

double WordReader::nonNegative(std::string_view what) {
    const double value = number(what);
    if (value < 0) fail(std::string(what) + " must not be negative");
    return value;
}

double WordReader::positive(std::string_view what) {
    const double value = number(what);
    if (value <= 0) fail(std::string(what) + " must be more than 0");
    return value;
}

std::int64_t WordReader::integer(std::string_view what, std::int64_t min, std::int64_t max) {
    const Word& w = word(what);
    const auto value = parseInteger(w.text);
    if (!value || w.quoted) fail(formatWord(w) + " is not a whole number (" + std::string(what) + ")");
    // Both bounds are allowed: with 1 to 3, a 3 passes and a 4 fails.
    if (*value < min || *value > max)
        fail(std::string(what) + " must be from " + std::to_string(min) + " to " + std::to_string(max));
    return *value;
}

bool WordReader::boolean(std::string_view what) {
    const Word& w = word(what);
    const auto value = parseBoolean(w.text);
    if (!value || w.quoted)
        fail(formatWord(w) + " is not yes/no, true/false or on/off (" + std::string(what) + ")");
    return *value;
}

Ref WordReader::ref(std::string_view what) {
    const Word& w = word(what);
    try {
        // Quotes are not refused here, unlike in number() or member(). A parse error is thrown
        // again through fail() so that it too names the command.
        return parseRef(w.text);
    } catch (const SyntaxError& error) {
        fail(error.what());
    }
}

MemberName WordReader::member(std::string_view what) {
    const Word& w = word(what);
    const auto name = parseMemberName(w.text);
    if (!name || w.quoted) fail(formatWord(w) + " is not Type.name (" + std::string(what) + ")");
    return *name;
}

std::string WordReader::identifier(std::string_view what) {
    const Word& w = word(what);
    if (!isIdentifier(w.text) || w.quoted)
        fail(formatWord(w) + " is not a class name (" + std::string(what) + ")");
    return w.text;
}

Vec3 WordReader::vec3(std::string_view what) {
    const std::string name(what);
    const double x = number(name + " X");
    const double y = number(name + " Y");
    const double z = number(name + " Z");
    return {x, y, z};
}

std::vector<Word> WordReader::rest() {
    std::vector<Word> words(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_.end());
    next_ = words_.size();
    return words;
}

void WordReader::end() {
    if (!atEnd()) fail("unexpected " + formatWord(words_[next_]) + " after the end of the command");
}

} // namespace scenario
