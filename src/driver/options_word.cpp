#include "driver/options_word.h"

#include <bit>

namespace kiv {
namespace {

constexpr uint32_t presence_bit = 1;

// Takes the fields off a word from its low end. Each is just wide enough for its values and the default.
class FieldReader {
 public:
  explicit FieldReader(uint32_t fields) : rest_(fields) {}

  template <typename Value>
  Value next(Value fallback, Value last) {
    const uint32_t value_count = static_cast<uint32_t>(last) + 1;
    const auto width = std::bit_width(value_count);
    const uint32_t field = rest_ & ((1U << width) - 1);
    rest_ >>= width;
    if (field > value_count) out_of_range_ = true;
    return field == 0 ? fallback : static_cast<Value>(field - 1);
  }

  bool all_valid() const { return !out_of_range_ && rest_ == 0; }

 private:
  uint32_t rest_;
  bool out_of_range_ = false;
};

}  // namespace

std::optional<ParseOptions> decode_options_word(uint32_t word) {
  if (word != 0 && (word & presence_bit) == 0) return std::nullopt;

  FieldReader fields(word >> 1);
  ParseOptions options;
  options.parser.source_type = fields.next(SourceType::Module, /*last=*/SourceType::Unambiguous);  // Bits 1-3.
  options.parser.lang = fields.next(Lang::Js, /*last=*/Lang::Dts);                                 // Bits 4-6.
  options.parser.preserve_parens = fields.next(true, /*last=*/true);                               // Bits 7-8.
  const CommentMode comment_mode = fields.next(CommentMode::All, /*last=*/CommentMode::None);      // Bits 9-10.
  options.semantic = fields.next(false, /*last=*/true);                                            // Bits 11-12.
  options.parser.collect_comments = comment_mode == CommentMode::All;

  if (!fields.all_valid()) return std::nullopt;
  return options;
}

}  // namespace kiv
