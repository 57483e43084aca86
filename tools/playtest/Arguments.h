#pragma once

#include <string>
#include <vector>

namespace yard {

/// The words of one script line, read from left to right. Every misuse throws with a message for the script's author.
class Arguments {
public:
    /// Words are split at spaces; double quotes keep a word whole, and '#' at the start of one begins a comment.
    explicit Arguments(std::string_view line);

    bool Empty() const { return _next == _words.size(); }
    std::string Word();
    float Number();
    float NumberOr(float fallback) { return Empty() ? fallback : Number(); }
    /// "on" or "off".
    bool Switch();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// The rest of the line as it was written.
    std::string Rest();
    void ExpectEnd() const;

private:
    struct Token {
        std::string text;
        std::size_t begin, end;
    };

    std::string _line;
    std::vector<Token> _words;
    std::size_t _next = 0;
};

} // namespace yard
