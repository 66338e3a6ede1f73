// Interfaces, and the lists of what an interface extends and a class implements.
#include "parser/typescript/declarations.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

// Parses an interface declaration and the comma-separated heritage lists that interfaces and
// classes share. One template reads both kinds of list, and the layout type given to it decides
// which node each item becomes. Items gather in a ListBuilder and are copied out as one run when
// the list ends. A rule that fails hands its failure up through the TRY macros, so the parts
// behind it aren't read.
constexpr Message missing_interface_body{"Expected '{' to start an interface body",
                                         "An interface body is written '{ member1; member2 }'"};
constexpr Message missing_heritage_property{"Expected property name after '.'",
                                            "Use an identifier or private identifier (#name) for member access."};
constexpr Message trailing_heritage_comma{"Expected a heritage type after ','"};

Parsed parse_heritage_property(Parser& p) {
  if (at_word(p)) return parse_name<IdentifierName>(p);
  if (at(p, TokenKind::PrivateName)) return parse_private_identifier(p);
  return fail_expected(p, missing_heritage_property);
}

// Name (. Name)* TypeArguments?
template <typename HeritageLayout>
Parsed parse_heritage(Parser& p) {
  const Offset start = p.token.start;
  HeritageLayout heritage{};
  TRY_SET(heritage.expression, parse_identifier_reference(p));
  while (at(p, TokenKind::Dot)) {
    TRY(advance_token(p));
    TRY_LET(property, parse_heritage_property(p));
    // For `A.B.C` the first round joins A and B and the second joins that node with C. Every round
    // starts at the offset of A.
    heritage.expression = finish(p, start, MemberExpression{.object = heritage.expression, .property = property});
  }
  if (at_opening_angle(p)) TRY_SET(heritage.type_arguments, parse_type_arguments_after_name(p));
  return finish(p, start, heritage);
}

template <typename HeritageLayout>
Result<NodeRun> parse_heritage_list(Parser& p) {
  ListBuilder items(p);
  // The first item is read without a check, so a list that succeeds holds at least one.
  TRY(items.push(parse_heritage<HeritageLayout>(p)));
  while (at(p, TokenKind::Comma)) {
    TRY(advance_token(p));
    // `extends A, {` is reported but doesn't fail: the brace stays unread, so the caller can still
    // parse the body.
    if (at(p, TokenKind::LeftBrace)) {
      report_expected_but_found(p, trailing_heritage_comma);
      break;
    }
    TRY(items.push(parse_heritage<HeritageLayout>(p)));
  }
  return items.copy_to_extra();
}

Parsed parse_interface_body(Parser& p) {
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::LeftBrace, missing_interface_body));
  // This also consumes the closing `}`, which is why no `expect` for it follows.
  TRY_LET(members, parse_type_members(p, IdentifierRole::Binding));
  return finish(p, start, TsInterfaceBody{members});
}

}  // namespace

Result<NodeRun> parse_class_implements(Parser& p) { return parse_heritage_list<TsClassImplements>(p); }

// interface Name TypeParameters? (extends Heritage, …)? { Members }
Parsed parse_interface_declaration(Parser& p, Offset start, DeclareKeyword declare) {
  TRY(bump_token(p));
  TRY_LET(id, parse_binding_name(p));
  TRY_LET(type_parameters, parse_optional_type_parameters(p));
  TRY_LET(extends, eat(p, TokenKind::Extends));
  TRY_LET(heritage, extends ? parse_heritage_list<TsInterfaceHeritage>(p) : NodeRun{});
  TRY_LET(body, parse_interface_body(p));
  return finish(p, start,
                TsInterfaceDeclaration{.id = id,
                                       .type_parameters = type_parameters,
                                       .declare = declare == DeclareKeyword::Present,
                                       .record = record<TsInterfaceDeclaration>(p, {heritage, body})});
}

}  // namespace kiv
