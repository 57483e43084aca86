/*
 * Collects one HTTP response piece by piece: header lines, then body bytes into memory or an open
 * file, then a single ending. Each method holds the mutex while it works, so other threads can ask
 * whether the transfer is done. Once Complete or Fail has set that mark, later calls change
 * nothing.
 */
#include "engine/net/TransferState.h"

#include <algorithm>
#include <cctype>

namespace yard {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For " a b " the first kept index is 1 and the last is 3, so the length is 3 - 1 + 1.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// HTTP/2 sends every name in lower case, while callers look names up exactly.
std::string UsualSpelling(std::string_view name) {
    std::string spelled;
    // Unsigned, because std::toupper and std::tolower are undefined for negative values.
    for (const unsigned char letter : name) {
        const bool startsWord = spelled.empty() || spelled.back() == '-';
        spelled += static_cast<char>(startsWord ? std::toupper(letter) : std::tolower(letter));
    }
    // Word by word, "content-type" becomes "Content-Type", but "etag" would end as "Etag".
    return spelled == "Etag" ? "ETag" : spelled;
}

} // namespace

void TransferState::TakeHeaderLine(std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (isDone) return;
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return;
    }
    const size_t colon = line.find(':');
    // Drops the blank line that ends the headers. Splitting at the first colon leaves later ones,
    // as in a URL, in the value.
    if (colon == std::string_view::npos) return;

    std::string name = UsualSpelling(WithoutBlanks(line.substr(0, colon)));
    const std::string_view value = WithoutBlanks(line.substr(colon + 1));
    const auto repeated = std::ranges::find(headers, name, &WebHeaders::value_type::first);
    if (repeated == headers.end()) {
        headers.emplace_back(std::move(name), value);
    } else {
        // Two lines with the values "a" and "b" become one header with "a, b".
        repeated->second.append(", ").append(value);
    }
}

bool TransferState::TakeBody(std::string_view bytes) {
    const std::scoped_lock lock(mutex);
    if (isDone) return false;
    if (!file.is_open()) {
        body.append(bytes);
        return true;
    }
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).good();
}

void TransferState::Complete(int statusCode) {
    const std::scoped_lock lock(mutex);
    if (isDone) return;
    isDone = true;
    if (file.is_open()) file.close();
    // Checked after closing, which flushes the last buffered bytes and can itself fail. Earlier
    // failed writes show here too, and `code` then stays 0.
    if (file.fail()) {
        networkError = "Cannot write " + request.outputFile.string();
    } else {
        code = statusCode;
    }
}

void TransferState::Fail(std::string reason) {
    const std::scoped_lock lock(mutex);
    if (isDone) return;
    isDone = true;
    networkError = std::move(reason);
    headers.clear();
    body.clear();
    if (file.is_open()) file.close();
}

bool TransferState::IsDone() const {
    const std::scoped_lock lock(mutex);
    return isDone;
}

} // namespace yard
