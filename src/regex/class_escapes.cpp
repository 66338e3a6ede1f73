// The escapes that stand for a set of characters: `\d`, `\s`, `\w`, `\p{...}` and their complements.
#include <algorithm>
#include <iterator>
#include <span>

#include "regex/grammar.h"
#include "unicode/ascii.h"
#include "unicode/property_names.h"

namespace kiv::regex {
namespace {

using namespace unicode_tables;
using PropertyNameTable = std::span<const std::string_view>;

// A newer package that changes the set of valid patterns should not slip in unseen.
static_assert(std::size(GENERAL_CATEGORY_VALUE_NAMES) == 80 && std::size(BINARY_PROPERTY_NAMES) == 98 &&
              std::size(STRING_PROPERTY_NAMES) == 7 && std::size(SCRIPT_VALUE_NAMES) == 346);

bool find_property_name(PropertyNameTable table, std::string_view name) {
  return std::binary_search(table.begin(), table.end(), name);
}

std::string_view scan_property_name(Cursor& cursor) {
  return cursor.take_while([](char c) { return is_letter(c) || is_digit(c) || c == '_'; });
}

// Empty for a property that takes no value.
PropertyNameTable values_of_property(std::string_view name) {
  if (name == "General_Category" || name == "gc") return GENERAL_CATEGORY_VALUE_NAMES;
  if (name == "Script" || name == "sc" || name == "Script_Extensions" || name == "scx") return SCRIPT_VALUE_NAMES;
  return {};
}

// Script=Latin   Letter   ASCII   RGI_Emoji
std::optional<CharacterSet> parse_property(RegexParseState& p) {
  const std::string_view name = scan_property_name(p.cursor);
  if (p.cursor.eat('=')) {
    if (!find_property_name(values_of_property(name), scan_property_name(p.cursor))) return std::nullopt;
    return CharacterSet{};
  }
  if (find_property_name(GENERAL_CATEGORY_VALUE_NAMES, name) || find_property_name(BINARY_PROPERTY_NAMES, name))
    return CharacterSet{};
  if (p.options.unicode_sets && find_property_name(STRING_PROPERTY_NAMES, name))
    return CharacterSet{.may_contain_strings = true};
  return std::nullopt;
}

}  // namespace

bool at_class_escape(const RegexParseState& p) {
  return p.cursor.at('\\') && is_one_of(p.cursor.peek(1), p.options.unicode ? "dDsSwWpP" : "dDsSwW");
}

std::optional<CharacterSet> parse_class_escape(RegexParseState& p) {
  p.cursor.skip();
  const char letter = p.cursor.take();
  if (letter != 'p' && letter != 'P') return CharacterSet{};

  if (!p.cursor.eat('{')) return std::nullopt;
  const std::optional<CharacterSet> property = parse_property(p);
  if (!property || !p.cursor.eat('}')) return std::nullopt;
  return letter == 'P' ? complement(*property) : property;
}

}  // namespace kiv::regex
