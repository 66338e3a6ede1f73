#include "driver/options_word.h"

#include <bit>

namespace kiv {
namespace {

// Bit 0 is set in every word packed from options, even from options that are all defaults, and only 0, which stands for
// no options at all, leaves it clear. A word with fields but without it was not packed by these rules.
constexpr uint32_t presence_bit = 1;
constexpr int presence_width = std::bit_width(presence_bit);

// How many values a field chooses among.
template <typename Value>
constexpr uint32_t value_count = 0;
template <>
constexpr uint32_t value_count<bool> = 2;
template <>
constexpr uint32_t value_count<SourceType> = source_type_count;
template <>
constexpr uint32_t value_count<Lang> = lang_count;
template <>
constexpr uint32_t value_count<CommentMode> = comment_mode_count;

// Takes the fields off a word from its low end. Each is just wide enough for one more value than it has, since 0 means
// the default, so the widths decide where the later fields lie: callers pack the word themselves, and a value that
// needed another bit would move every field after it.
class FieldReader {
 public:
  explicit FieldReader(uint32_t fields) : rest_(fields) {}

  // 0 in the field gives `fallback`, and each other number the value one below it.
  template <typename Value>
  Value next(Value fallback) {
    constexpr auto width = std::bit_width(value_count<Value>);
    const uint32_t field = rest_ & ((1U << width) - 1);
    rest_ >>= width;
    if (field > value_count<Value>) out_of_range_ = true;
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

  FieldReader fields(word >> presence_width);
  ParseOptions options;
  options.parser.source_type = fields.next(SourceType::Module);
  options.parser.lang = fields.next(Lang::Js);
  options.parser.preserve_parens = fields.next(true);
  const CommentMode comment_mode = fields.next(CommentMode::All);
  options.semantic = fields.next(false);
  options.parser.collect_comments = comment_mode == CommentMode::All;

  if (!fields.all_valid()) return std::nullopt;
  return options;
}

}  // namespace kiv
