/*
 * Cuts text at blanks or separators and walks UTF-8 one character at a time. Trim returns a view
 * into the caller's text, which must outlive it, while Split and Words return copies.
 * CountCharacters steps with NextCharacter, so a broken sequence counts as a character too.
 */
#include "base/Strings.h"

#include <bit>

namespace tarnwick {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". The rest after the last separator is added below, so empty
    // text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // Trimming before each round puts a word at the front, so at least one byte is taken each time
    // and the loop ends.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return words;
}

// `position` must be below the size of the text, as the lead byte is read unchecked.
char32_t NextCharacter(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    // The leading one bits of the first byte tell the length: 0xC3 has two, so one more byte
    // follows.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return kReplacementCharacter;

    // Keeps the payload bits: 0xC3 leaves 3, and a following 0xA9 adds 0x29, which makes 0xE9.
    char32_t character = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a start
        // of its own.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text[position++] & 0x3F);
    }
    return character <= 0x10FFFF ? character : kReplacementCharacter;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) NextCharacter(text, position);
    return count;
}

}  // namespace tarnwick
