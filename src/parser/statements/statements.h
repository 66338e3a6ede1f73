// Statements, lists of them, and variable declarations.
#pragma once

#include "parser/parser.h"

namespace kiv {

Parsed parse_statement(Parser& p);
// The body of an `if`, a loop or a `with`, where declarations are out of place.
Parsed parse_single_statement(Parser& p);
Parsed parse_block_statement(Parser& p);
Parsed parse_expression_or_labeled_statement(Parser& p);
// Ends the statement that holds an expression which the caller has read.
Parsed finish_expression_statement(Parser& p, Offset start, NodeId expression);

// Adds statements to the list up to a `}` or the end of the source.
Status parse_block_items(Parser& p, ListBuilder& statements);

struct BodyRuns {
  NodeRun directives;
  NodeRun statements;
};

// A list of statements that may begin with directives, in the statement context that the caller has set.
class BodyBuilder {
 public:
  explicit BodyBuilder(Parser& p) : p_(p), items_(p) {}

  // Reads one directive or statement and adds it to the list.
  Parsed parse_statement_list_item();
  BodyRuns copy_to_extra() const;

 private:
  Parser& p_;
  ListBuilder items_;
  uint32_t directive_count_ = 0;
};

// Reads such a list up to a `}` or the end of the source, and consumes neither.
Result<BodyRuns> parse_body_items(Parser& p);

inline constexpr Message missing_semicolon{"Expected a semicolon or an implicit semicolon after a statement",
                                           "Try inserting a semicolon here"};

inline bool at_implicit_semicolon(const Parser& p) {
  return p.token.newline_before() || at(p, TokenKind::RightBrace, TokenKind::Eof);
}

// Consumes a `;`, or accepts that one is implied.
inline Status expect_statement_end(Parser& p, const Message& missing = missing_semicolon) {
  if (at(p, TokenKind::Semicolon)) return advance_token(p);
  if (at_implicit_semicolon(p)) return success;
  return fail_expected(p, missing);
}

// Whether `declare` was written before a declaration; an ambient context alone doesn't count.
enum class DeclareKeyword : bool { Absent, Present };

// After `var`, `let`, `const`, `using` or `await using`.
Parsed parse_variable_statement(Parser& p, Offset start, VariableKind kind,
                                DeclareKeyword declare = DeclareKeyword::Absent);

}  // namespace kiv
