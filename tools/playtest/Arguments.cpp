/*
 * Splits one script line into words and hands them out from left to right. The constructor does
 * all the splitting and remembers where each word stood in the line; the reading methods then move
 * one shared index forward, so they have to be called in the order of the arguments. Word, Number
 * and Rest throw when nothing is left, while Take leaves the index alone unless the word matches.
 */
#include "playtest/Arguments.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace yard {

Arguments::Arguments(std::string_view line) : _line(line) {
    std::size_t at = 0;
    while ((at = line.find_first_not_of(strings::kWhiteSpace, at)) != line.npos && line[at] != '#') {
        Token token{.begin = at};
        bool quoted = false;
        // Quotes may open or close in the middle of a word and are left out of its text: a"b c"d
        // is the single word ab cd, and "" is an empty word.
        for (; at < line.size() && (quoted || strings::kWhiteSpace.find(line[at]) == line.npos); ++at) {
            if (line[at] == '"') {
                quoted = !quoted;
            } else {
                token.text += line[at];
            }
        }
        if (quoted) throw std::invalid_argument("a quote is not closed");
        token.end = at;
        _words.push_back(std::move(token));
    }
}

std::string Arguments::Word() {
    if (Empty()) throw std::invalid_argument("an argument is missing");
    return _words[_next++].text;
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = strings::ParseFloat(word);
    // Infinity and NaN are refused even if they parse, so commands can calculate with the result.
    if (!number || !std::isfinite(*number)) throw std::invalid_argument("not a number: " + word);
    return *number;
}

bool Arguments::Switch() {
    if (Take("on")) return true;
    if (Take("off")) return false;
    throw std::invalid_argument("expected on or off");
}

bool Arguments::Take(std::string_view word) {
    if (Empty() || _words[_next].text != word) return false;
    ++_next;
    return true;
}

std::string Arguments::Rest() {
    if (Empty()) throw std::invalid_argument("an argument is missing");
    // Marks all words as read and yields the first unread one. The text is cut from the original
    // line, so quotes and inner spacing survive, while a comment after the last word does not.
    const std::size_t begin = _words[std::exchange(_next, _words.size())].begin;
    return _line.substr(begin, _words.back().end - begin);
}

void Arguments::ExpectEnd() const {
    if (!Empty()) throw std::invalid_argument("unexpected " + _words[_next].text);
}

} // namespace yard
