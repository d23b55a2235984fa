/*
 * Bounds the work that a request's JSON can cause: a SAX pass counts the values and stops at the
 * first one too many, before a record is built from the text.
 */
#include "server/Reading.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "server/Refusal.h"

namespace tarnwick::server {
namespace {

using Node = nlohmann::json;

// Counts values, arrays and objects included, and stops the reading at the first one past the bound.
class Counter : public nlohmann::json_sax<Node> {
public:
    explicit Counter(size_t most) : most(most) {}

    bool null() override { return Count(); }
    bool boolean(bool) override { return Count(); }
    bool number_integer(number_integer_t) override { return Count(); }
    bool number_unsigned(number_unsigned_t) override { return Count(); }
    bool number_float(number_float_t, const string_t&) override { return Count(); }
    bool string(string_t&) override { return Count(); }
    bool binary(binary_t&) override { return Count(); }
    bool start_object(size_t) override { return Count(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(size_t) override { return Count(); }
    bool end_array() override { return true; }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool Exceeded() const { return count > most; }

private:
    // The text {"a": [1, 2]} counts as 4: the object, the array and two numbers, with the key left
    // out. With `most` at 3, the last number raises the count to 4, and the false return ends the
    // parse.
    bool Count() { return ++count <= most; }

    const size_t most;
    size_t count = 0;
};

}  // namespace

bool HasFewJsonValues(std::string_view text, size_t most) {
    Counter counter(most);
    // The result is ignored, since it is false for malformed text as well; Exceeded tells the two
    // apart. Being non-strict, the pass ends after the first complete value.
    Node::sax_parse(text, &counter, nlohmann::detail::input_format_t::json, false);
    return !counter.Exceeded();
}

void RequireFewJsonValues(std::string_view text) {
    RequireValid(HasFewJsonValues(text), fmt::format("The request holds more than {} values.", kMostJsonValues));
}

}  // namespace tarnwick::server
