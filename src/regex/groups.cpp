// Groups, with their names and modifiers, and references to groups by name.
#include <string>
#include <utility>

#include "regex/grammar.h"
#include "unicode/identifier.h"

namespace kiv::regex {
namespace {

// Whatever the flags, a name may use every form of `\u` escape.
std::optional<char32_t> parse_name_character(Cursor& cursor) {
  return cursor.eat("\\u") ? parse_regex_unicode_escape(cursor) : cursor.take_code_point();
}

// < Identifier >
// Gives the name with its escapes decoded.
std::optional<std::string> parse_regex_group_name(Cursor& cursor) {
  if (!cursor.eat('<')) return std::nullopt;
  std::string name;
  do {
    const std::optional<char32_t> c = parse_name_character(cursor);
    if (!c || !(name.empty() ? is_identifier_start(*c) : is_identifier_part(*c))) return std::nullopt;
    append_utf8(name, *c);
  } while (!cursor.eat('>'));
  return name;
}

// Out of line, so that the name takes no room in the frames of the recursion.
[[gnu::noinline]] bool parse_group_definition(RegexParseState& p) {
  const char* const position = p.cursor.position();
  std::optional<std::string> name = parse_regex_group_name(p.cursor);
  return name && p.group_names.define(std::move(*name), position, p.open_frames());
}

// The `i-ms` of `(?i-ms:a)`: the flags to set, then the flags to clear. No letter may stand twice.
bool parse_regex_modifiers(Cursor& cursor) {
  const auto is_modifier = [](char c) { return is_one_of(c, "ims"); };
  const char* const start = cursor.position();
  cursor.take_while(is_modifier);
  if (cursor.eat('-')) cursor.take_while(is_modifier);

  const std::string_view modifiers(start, cursor.position());
  const auto is_unique = [&](char c) { return modifiers.find(c) == modifiers.rfind(c); };
  return modifiers != "-" && is_unique('i') && is_unique('m') && is_unique('s');
}

// (   (?<name>   (?:   (?i-ms:
bool parse_group_opening(RegexParseState& p) {
  p.cursor.skip();
  const bool is_plain = !p.cursor.eat('?');
  if (!is_plain && !p.cursor.at('<')) return parse_regex_modifiers(p.cursor) && p.cursor.eat(':');
  ++p.capture_count;
  return is_plain || parse_group_definition(p);
}

}  // namespace

bool parse_group(RegexParseState& p) { return parse_group_opening(p) && parse_group_body(p); }

bool parse_group_body(RegexParseState& p) { return parse_nested(p, parse_regex_disjunction) && p.cursor.eat(')'); }

// Out of line for the same reason as a definition.
[[gnu::noinline]] bool parse_group_reference(RegexParseState& p) {
  std::optional<std::string> name = parse_regex_group_name(p.cursor);
  if (name) p.group_names.refer_to(std::move(*name));
  return name.has_value();
}

}  // namespace kiv::regex
