// A problem found in the source. Diagnostics are values in a list; they travel to JavaScript inside the buffer.
#pragma once

#include <fmt/core.h>

#include <boost/container/deque.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ast/span.h"

namespace kiv {

// A message and its help text, declared as one constant beside the rule that raises it. The text may have `{}` holes.
struct Message {
  std::string_view text;
  std::string_view help{};
};

// Either a constant of the program, which costs no allocation, or a string that was put together at run time.
class Text {
 public:
  Text() = default;
  Text(const char* constant) : constant_(constant) {}
  Text(std::string_view constant) : constant_(constant) {}
  Text(std::string owned) : owned_(std::move(owned)) {}

  std::string_view view() const { return owned_.empty() ? constant_ : owned_; }
  bool empty() const { return view().empty(); }

 private:
  std::string_view constant_;
  std::string owned_;
};

struct DiagnosticLabel {
  Text text;
  Span span;
};

struct Diagnostic {
  Diagnostic(Span where, const Message& constant) : message(constant.text), help(constant.help), span(where) {}

  // Fills the holes of the message's text with `arguments`, in order.
  template <typename... Arguments>
  static Diagnostic formatted(Span where, const Message& pattern, const Arguments&... arguments) {
    Diagnostic diagnostic(where, pattern);
    diagnostic.message = fill_holes(pattern.text, fmt::make_format_args(arguments...));
    return diagnostic;
  }

  Diagnostic&& with_label(Span where, Text text) && {
    labels.push_back({std::move(text), where});
    return std::move(*this);
  }

  Diagnostic&& with_help(Text text) && {
    help = std::move(text);
    return std::move(*this);
  }

  std::vector<DiagnosticLabel> labels;
  Text message;
  Text help;  // Empty when there is none.
  Span span;
  uint8_t flag = 0;

 private:
  static std::string fill_holes(std::string_view pattern, fmt::format_args arguments);
};

// A deque grows by small blocks and never moves what it holds. A vector of 200,000 diagnostics would need blocks too
// large for the allocator to keep between calls, and copy them all at each doubling. This one allocates nothing while
// it is empty, as most lists are.
using Diagnostics = boost::container::deque<Diagnostic>;

}  // namespace kiv
