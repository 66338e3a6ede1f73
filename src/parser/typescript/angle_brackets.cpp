#include "parser/typescript/angle_brackets.h"

#include <vector>

namespace kiv {
namespace {

// Pairs each `<` with a `>` between the same brackets, until the fate of the first is known.
class AngleScan {
 public:
  explicit AngleScan(Parser& p) : p_(p), token_(p.token) {}

  void run() {
    const LexerSnapshot saved = snapshot(p_.lexer);
    open_angles();
    while (!angles_.empty()) step();
    restore(p_.lexer, saved);
  }

 private:
  struct Bracket {
    TokenKind closing;  // TemplateTail for a substitution.
    size_t angles_outside;
  };

  void step() {
    const bool after_closing_angle =
        is_any(token_.kind, TokenKind::Greater, TokenKind::ShiftRight, TokenKind::UnsignedShiftRight);
    if (failed(advance(p_.lexer, token_))) return give_up();
    // No type goes on like the comparisons in `a < b < c > d > e`.
    if (after_closing_angle && token_.kind == TokenKind::Identifier) return abandon_innermost_angles();
    switch (token_.id()) {
      case TokenId::LeftParen: return open_bracket(TokenKind::RightParen);
      case TokenId::LeftBracket: return open_bracket(TokenKind::RightBracket);
      case TokenId::LeftBrace: return open_bracket(TokenKind::RightBrace);
      case TokenId::TemplateHead: return open_bracket(TokenKind::TemplateTail);
      case TokenId::RightParen:
      case TokenId::RightBracket:
      case TokenId::RightBrace: return close_bracket();
      case TokenId::Less:
      case TokenId::ShiftLeft: return open_angles();
      case TokenId::Semicolon: return abandon_innermost_angles();
      case TokenId::Slash:
      case TokenId::SlashAssign:
        // No type has this token, but an expression in brackets may, and there it may open a regular expression.
        abandon_innermost_angles();
        return give_up();
      case TokenId::Eof: return settle(p_.memos.unmatched_angles, angles_.size());
      default: return settle(p_.memos.matched_angles, std::min<size_t>(closing_angle_count(token_.kind), innermost()));
    }
  }

  void open_angles() {
    angles_.push_back(token_.start);
    if (token_.kind == TokenKind::ShiftLeft) angles_.push_back(token_.start + 1);
    // It may open a JSX element, whose text is not made of tokens.
    if (is_jsx(p_.lang) && !brackets_.empty()) give_up();
  }

  void open_bracket(TokenKind closing) { brackets_.push_back({closing, angles_.size()}); }

  void close_bracket() {
    abandon_innermost_angles();
    if (brackets_.empty()) return;
    const TokenKind closing = brackets_.back().closing;
    if (closing == TokenKind::TemplateTail && token_.kind == TokenKind::RightBrace) {
      if (failed(rescan_template_continuation(p_.lexer, token_))) return give_up();
      if (token_.kind == TokenKind::TemplateMiddle) return;
    }
    if (token_.kind != closing) return give_up();
    brackets_.pop_back();
  }

  // How many of the open angles are inside the innermost bracket.
  size_t innermost() const { return angles_.size() - (brackets_.empty() ? 0 : brackets_.back().angles_outside); }

  void abandon_innermost_angles() { settle(p_.memos.unmatched_angles, innermost()); }
  // Leaves the open angles to the grammar.
  void give_up() { settle(p_.memos.matched_angles, angles_.size()); }

  void settle(ArenaSet<Offset>& verdict, size_t count) {
    for (; count > 0; --count) {
      verdict.insert(angles_.back());
      angles_.pop_back();
    }
  }

  Parser& p_;
  Token token_;
  std::vector<Offset> angles_;
  std::vector<Bracket> brackets_;
};

}  // namespace

// Kept out of line, so that the rules that recurse through type arguments don't carry the scan on their stack.
[[gnu::noinline]] bool prescan_angle_brackets(Parser& p) {
  const Offset angle = p.token.start;
  if (p.memos.unmatched_angles.contains(angle)) return false;
  if (!p.memos.matched_angles.contains(angle)) AngleScan(p).run();
  return p.memos.matched_angles.contains(angle);
}

}  // namespace kiv
