// Which characters a name may hold. Every test answers false for surrogates and for values above U+10FFFF.
#pragma once

namespace kiv {

// The Unicode properties ID_Start and ID_Continue.
bool is_id_start(char32_t code_point);
bool is_id_continue(char32_t code_point);

inline bool is_identifier_start(char32_t code_point) {
  return code_point == '$' || code_point == '_' || is_id_start(code_point);
}

// ID_Continue already holds '_' and the two zero-width joiners.
inline bool is_identifier_part(char32_t code_point) { return code_point == '$' || is_id_continue(code_point); }

}  // namespace kiv
