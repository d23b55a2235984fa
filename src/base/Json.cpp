/*
 * Writes and reads JSON for the record types. Writer appends to one text and decides on commas
 * from its last character. Reader is a light view of one node in a tree that Parse builds and
 * owns. It checks the type of each value and throws a JsonError that names the place when the
 * value does not fit.
 */
#include "base/Json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/Strings.h"

namespace tarnwick::json {
namespace {

using Node = nlohmann::json;

// Far more than any record needs, and little enough for the parser's recursive steps.
constexpr int kDeepestNesting = 64;

const Node& At(const void* node) { return *static_cast<const Node*>(node); }

// Counted on the text: given a callback to do it, the parser takes quadratic time over a long list of objects, and one
// request could hold a server up for minutes.
void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        // Skips the escaped byte, so that an escaped quote inside a text does not seem to end it
        // and expose the brackets after it to the count.
        if (byte == '\\') ++i;
        if (byte == '"') quoted = !quoted;
        if (quoted) continue;
        if (byte == ']' || byte == '}') --depth;
        if (byte == '[' || byte == '{') ++depth;
        if (depth > kDeepestNesting) throw JsonError("The JSON is nested too deeply.");
    }
}

// JSON has no words for these, and a save must always read back.
template <class Number>
Number Finite(Number value) {
    // NaN is handled first because clamp would let it through. Infinity becomes the largest number
    // of the type.
    if (std::isnan(value)) return 0;
    return std::clamp(value, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max());
}

}  // namespace

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "code, error" this takes "code" and leaves " error", whose space is trimmed on the next
    // call. The last name has no comma after it, so the minimum keeps the cut inside the text.
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    return Trim(name);
}

void Writer::Write(bool value) { Write(RawJson{value ? "true" : "false"}); }
void Writer::Write(int value) { Write(int64_t{value}); }
void Writer::Write(int64_t value) { Write(RawJson{std::to_string(value)}); }
void Writer::Write(float value) { Write(RawJson{NumberText(Finite(value))}); }
void Writer::Write(double value) { Write(RawJson{NumberText(Finite(value))}); }
void Writer::Write(const std::string& value) { Quoted(value); }
void Writer::Write(DateTime value) { Quoted(value.ToIso()); }

// The text goes in unchecked, so it must already be valid JSON. An empty one is written as null to
// keep the document whole.
void Writer::Write(const RawJson& value) {
    Separate();
    text += value.text.empty() ? std::string_view("null") : value.text;
}

void Writer::Separate() {
    // After "[1" a new value needs a comma, but after an opening bracket or a name's colon it does
    // not. Text values end in a quote, so their contents cannot mislead this test.
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
}

void Writer::Open(char bracket) {
    Separate();
    text += bracket;
}

void Writer::Name(std::string_view name) {
    Quoted(name);
    text += ':';
}

void Writer::Quoted(std::string_view value) {
    Separate();
    // Bytes that are not valid UTF-8 are written as the replacement character, where the default
    // setting would throw.
    text += Node(value).dump(-1, ' ', false, Node::error_handler_t::replace);
}

void Reader::Parse(std::string_view text, DamagedMaps maps, const Visit& visit) {
    // Has to come before the parser, which is what the limit on depth protects.
    RefuseDeepNesting(text);
    const Node root = Node::parse(text, nullptr, false);
    if (root.is_discarded()) throw JsonError("The text is not valid JSON.");
    // The tree lives only until visit returns, so a Reader must not be kept beyond that.
    visit(Reader(&root, "the document", maps));
}

void Reader::Expect(bool holds, std::string_view kind) const {
    if (!holds) throw JsonError(fmt::format("Expected {} in {}.", kind, name));
}

void Reader::Read(bool& value) const {
    Expect(At(node).is_boolean(), "true or false");
    value = At(node).get<bool>();
}

void Reader::Read(int& value) const {
    int64_t wide = 0;
    Read(wide);
    // Read as 64 bits first, so that 3000000000 is refused instead of wrapping to a negative
    // number.
    Expect(std::in_range<int>(wide), "a 32-bit number");
    value = static_cast<int>(wide);
}

void Reader::Read(int64_t& value) const {
    double number = 0;
    Read(number);
    // 5.0 passes as 5, while 5.5 is refused. The bound keeps the conversion below within range.
    Expect(number == std::trunc(number) && std::abs(number) < 0x1p63, "a whole number");
    // Taken from the node again, because the double loses digits above 2^53.
    value = At(node).get<int64_t>();
}

void Reader::Read(float& value) const {
    double wide = 0;
    Read(wide);
    value = static_cast<float>(wide);
    // 1e39 is a valid double but beyond the largest float, about 3.4e38.
    Expect(std::isfinite(value), "a smaller number");
}

void Reader::Read(double& value) const {
    Expect(At(node).is_number(), "a number");
    value = At(node).get<double>();
}

void Reader::Read(std::string& value) const {
    Expect(At(node).is_string(), "a text");
    value = At(node).get<std::string>();
}

void Reader::Read(DateTime& value) const {
    std::string text;
    Read(text);
    const auto date = DateTime::Parse(text);
    Expect(date.has_value(), "a date");
    value = *date;
}

// Written anew from the tree, so spacing and the order of members may differ from the text that
// came in.
void Reader::Read(RawJson& value) const { value.text = At(node).dump(); }

const void* Reader::FindMember(std::string_view member) const {
    Expect(At(node).is_object(), "an object");
    const auto found = At(node).find(member);
    // A member that is null counts as missing.
    return found == At(node).end() || found->is_null() ? nullptr : &*found;
}

void Reader::ForEachElement(const Visit& visit) const {
    Expect(At(node).is_array(), "a list");
    // Elements keep the list's name, so an error in one of them names the list.
    for (const Node& element : At(node)) visit(Reader(&element, name, maps));
}

void Reader::ForEachMember(const Visit& visit) const {
    Expect(At(node).is_object(), "an object");
    for (const auto& [key, value] : At(node).get_ref<const Node::object_t&>()) {
        // Null members are passed over, in line with FindMember.
        if (!value.is_null()) visit(Reader(&value, key, maps));
    }
}

}  // namespace tarnwick::json
