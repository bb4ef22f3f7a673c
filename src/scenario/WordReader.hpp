#pragma once

// Takes the words of one command in order, each as what the command needs there; throws
// SyntaxError naming the command and the word that does not fit.

#include "scenario/HostTypes.hpp"
#include "scenario/Lexer.hpp"
#include "scenario/Literals.hpp"
#include "scenario/Ref.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

class WordReader {
  public:
    // `command` names the command in messages ("tap", "expect position").
    WordReader(std::string command, std::vector<Word> words);

    bool atEnd() const { return next_ == words_.size(); }
    const Word& peek() const;
    // True when the next word is this bare keyword; takes it.
    bool takeKeyword(std::string_view keyword);
    // True when the next word is a bare "Type.member".
    bool nextIsMember() const;

    const Word& word(std::string_view what);
    double number(std::string_view what);
    double nonNegative(std::string_view what);
    double positive(std::string_view what);
    std::int64_t integer(std::string_view what, std::int64_t min, std::int64_t max);
    bool boolean(std::string_view what);
    Ref ref(std::string_view what);
    MemberName member(std::string_view what);
    std::string identifier(std::string_view what);
    Vec3 vec3(std::string_view what);
    std::vector<Word> rest();
    void end();

    [[noreturn]] void fail(const std::string& message) const;

  private:
    std::string command_;
    std::vector<Word> words_;
    std::size_t next_ = 0;
};

} // namespace scenario
