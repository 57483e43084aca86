#pragma once

#include <exception>
#include <stdexcept>
#include <vector>

namespace yard {

/// Several failures reported as one, in the order they happened.
class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> errors,
                            const std::string& message = "One or more errors occurred.")
        : std::runtime_error(message), _errors(std::move(errors)) {}

    const std::vector<std::exception_ptr>& InnerErrors() const { return _errors; }

private:
    std::vector<std::exception_ptr> _errors;
};

/// Runs `call`, and appends its failure to `errors` instead of letting it through.
template <typename Call>
void CollectError(std::vector<std::exception_ptr>& errors, Call&& call) {
    try {
        call();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
}

} // namespace yard
