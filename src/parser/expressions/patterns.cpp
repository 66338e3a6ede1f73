// Array and object literals, names and member accesses turned into the patterns and targets that they turn out to be.
// The recursion follows literals that the parser has just read, so their nesting bounds it.
#include "parser/expressions/patterns.h"

#include "ast/queries.h"

namespace kiv {
namespace {

// A message that names the mode.
struct ModeMessage {
  // Two titles and one help text: the wording of the error depends on the mode, the advice does
  // not.
  std::string_view binding;
  std::string_view assignment;
  std::string_view help;

  // Joins the title for the mode with the shared help. In a binding, `compound_default` gives
  // "Invalid assignment operator in binding pattern".
  constexpr Message in(PatternMode mode) const { return {mode == PatternMode::Binding ? binding : assignment, help}; }
};

// What is said of a misplaced rest element, in an array and in an object.
struct RestMessages {
  Message trailing_comma;
  Message not_last;
};

constexpr Message invalid_target{"Invalid assignment target",
                                 "The left-hand side of a compound assignment must be a variable or property access"};
constexpr Message invalid_asserted_target{
    "Invalid assignment target",
    "The expression behind a non-null or type assertion must itself be a simple assignment target, like an identifier "
    "or member access, not a call or other expression."};
constexpr Message invalid_parenthesized_target{
    "Parenthesized expression in assignment pattern must be a simple assignment target",
    "Only identifiers or member expressions (without optional chaining) are allowed inside parentheses in assignment "
    "patterns."};
constexpr Message parenthesized_binding{
    "Parentheses are not allowed in this binding pattern",
    "Remove the extra parentheses. Binding patterns can only be identifiers, destructuring patterns, or assignment "
    "patterns, not parenthesized expressions."};
constexpr Message member_in_binding{
    "Member expression is not allowed in binding pattern",
    "Function parameters and variable declarations can only bind to identifiers, not member expressions like "
    "'obj.prop' or obj[key]. Use a simple identifier instead."};
constexpr Message assertion_in_binding{
    "TypeScript assertion is not allowed in binding pattern",
    "Non-null ('!') and type ('as', 'satisfies', '<T>') assertions can only appear in assignment targets."};
constexpr Message invalid_parameter_binding{"Invalid parameter binding"};
constexpr Message method_in_pattern{"Method cannot appear in destructuring pattern",
                                    "Use a regular property instead of a method definition."};
constexpr Message accessor_in_pattern{"Getter/setter cannot appear in destructuring pattern",
                                      "Use a regular property instead of a getter or setter."};
constexpr Message rest_with_initializer{"A rest element cannot have an initializer",
                                        "Remove the '= ...' from the rest element."};
constexpr Message pattern_as_object_rest{
    "Object rest argument cannot be a destructuring pattern",
    "Collect the remaining properties into an identifier and destructure it separately."};

constexpr ModeMessage compound_default{
    "Invalid assignment operator in binding pattern", "Invalid assignment operator in assignment pattern",
    "Only '=' is allowed in destructuring defaults, not compound operators like '+='."};
constexpr ModeMessage optional_chain_in_pattern{
    "Optional chaining is not allowed in binding pattern", "Optional chaining is not allowed in assignment pattern",
    "Optional chaining ('?.') cannot be used as an assignment target in destructuring patterns."};
constexpr ModeMessage invalid_element{"Invalid element in binding pattern", "Invalid element in assignment pattern",
                                      "Expected an identifier, array pattern, object pattern, or assignment pattern."};

constexpr std::string_view remove_trailing_comma = "Remove the trailing comma after the rest element";
constexpr RestMessages array_rest{
    {"Rest element cannot have a trailing comma in array destructuring.", remove_trailing_comma},
    {"Rest element must be the last element", "No elements can follow the rest element in a destructuring pattern."}};
constexpr RestMessages object_rest{
    {"Rest element cannot have a trailing comma in object destructuring.", remove_trailing_comma},
    {"Rest element must be the last property",
     "No properties can follow the rest element in a destructuring pattern."}};

// Declared early because parenthesized elements and nested literals lead back to it.
Parsed convert_element_to_pattern(Parser& p, NodeId node, PatternMode mode);
NodeId rebuild_binding_pattern(Parser& p, NodeId node);

// The new node keeps the span and name of the reference. The reference itself is not altered, so
// whatever still points to it sees an ordinary expression.
NodeId push_binding_identifier(Parser& p, NodeId reference) {
  return p.ast.push(p.ast.span(reference), BindingIdentifier{p.ast.get<IdentifierReference>(reference).name});
}

// Reports the parentheses around a binding, and gives what they hold.
NodeId unwrap_binding(Parser& p, NodeId node) {
  // `without_parentheses` gives the same id back when there is nothing to strip, so comparing ids
  // tells whether parentheses were there. The report does not stop the conversion, and the caller
  // goes on with what was inside.
  const NodeId inner = without_parentheses(p.ast, node);
  if (inner != node) push_diagnostic(p, p.ast.span(inner), parenthesized_binding);
  return inner;
}

// Handles a target that is no pattern. Only a name can become a binding; a member access or an
// assertion is reported and handed back as it was, so a caller that needs a real binding must
// still check the result, as `check_parameter_binding` does.
NodeId rebuild_simple_target(Parser& p, NodeId target) {
  const Span span = p.ast.span(target);
  // The parentheses were already stripped when this became an assignment target, so the mark left
  // in `p.cover` is the only trace of them. In `([(a)] = b) => c` it is what gets `(a)` reported.
  if (p.cover.is_paren_target(target)) push_diagnostic(p, span, parenthesized_binding);
  if (p.ast.is<IdentifierReference>(target)) return push_binding_identifier(p, target);
  push_diagnostic(p, span, p.ast.is<MemberExpression>(target) ? member_in_binding : assertion_in_binding);
  return target;
}

// Serves both array and object patterns, whose layouts both begin with the members and then the
// rest.
template <typename PatternLayout>
[[gnu::noinline]] NodeId rebuild_collection(Parser& p, Span span, NodeRun members, OptionalNodeId rest) {
  ListBuilder rebuilt(p);
  for (const NodeId member : p.ast.items(members)) {
    // A hole is a marker and not a node, so it is copied over and never looked up in the store.
    // `[a, , b]` keeps its three places.
    rebuilt.push(member == array_hole ? array_hole : rebuild_binding_pattern(p, member));
  }
  if (rest) rest = rebuild_binding_pattern(p, *rest);
  // Nested patterns copy their own lists to the extra data while the loop runs. This list is
  // copied only once it is complete, so that its members lie in one run.
  return p.ast.push(span, PatternLayout{rebuilt.copy_to_extra(), rest});
}

// The left side of `=` was made an assignment target when the `=` was read. In `([a] = b) => a` it is a binding after
// all.
NodeId rebuild_binding_pattern(Parser& p, NodeId node) {
  const Span span = p.ast.span(node);
  // Builds new nodes from the top down to the names. Kinds that are not patterns fall to
  // `rebuild_simple_target`, which reports those that can't be bound.
  switch (p.ast.kind(node)) {
    case NodeKind::ArrayPattern: {
      const auto array = p.ast.get<ArrayPattern>(node);
      return rebuild_collection<ArrayPattern>(p, span, array.elements, array.rest);
    }
    case NodeKind::ObjectPattern: {
      const auto object = p.ast.get<ObjectPattern>(node);
      return rebuild_collection<ObjectPattern>(p, span, object.properties, object.rest);
    }
    case NodeKind::BindingProperty: {
      // Only the value holds bindings. The key is kept as it is, even when computed, since it is
      // an expression or a plain name.
      auto property = p.ast.get<BindingProperty>(node);
      property.value = rebuild_binding_pattern(p, property.value);
      return p.ast.push(span, property);
    }
    case NodeKind::AssignmentPattern: {
      // The default stays an expression: in `([a = b] = c) => d` the `a` becomes a binding while
      // `b` remains a reference.
      const auto pattern = p.ast.get<AssignmentPattern>(node);
      return p.ast.push(span, AssignmentPattern{rebuild_binding_pattern(p, pattern.target), pattern.default_value});
    }
    // Reached through the rest of a pattern, and also through a misplaced rest element, which an
    // array pattern keeps among its elements.
    case NodeKind::BindingRestElement:
      return p.ast.push(span,
                        BindingRestElement{rebuild_binding_pattern(p, p.ast.get<BindingRestElement>(node).argument)});
    default: return rebuild_simple_target(p, node);
  }
}

Parsed convert_default(Parser& p, NodeId node, PatternMode mode) {
  // `[a = 1]` was read as an array holding an assignment, which here becomes a target with its
  // default. `[a += 1]` has no such reading and fails.
  const auto assignment = p.ast.get<AssignmentExpression>(node);
  if (assignment.op != AssignmentOperator::Assign) return fail(p, p.ast.span(node), compound_default.in(mode));
  // The target was converted when its `=` was read, so an assignment takes it unchanged. A binding
  // must still turn its references into binding identifiers.
  const NodeId target =
      mode == PatternMode::Binding ? rebuild_binding_pattern(p, assignment.target) : assignment.target;
  return p.ast.push(p.ast.span(node), AssignmentPattern{target, assignment.value});
}

Parsed convert_parenthesized_element(Parser& p, NodeId node, PatternMode mode) {
  // No parentheses may stand in a binding, but reporting them is enough and the conversion goes on
  // with the inner node.
  if (mode == PatternMode::Binding) return convert_element_to_pattern(p, unwrap_binding(p, node), mode);
  // An assignment allows `[(a)] = b` and `[(a.b)] = c`, but not `[(a = 1)] = b` or `[([a])] = b`.
  // The test must come before stripping, since afterwards the inner literal would look like a
  // proper nested pattern.
  if (!is_simple_assignment_target(p.ast, node)) return fail(p, p.ast.span(node), invalid_parenthesized_target);
  const NodeId target = without_parentheses(p.ast, node);
  // Remembered in case an arrow follows and makes this a binding after all, where the parentheses
  // are an error that `rebuild_simple_target` reports.
  p.cover.insert_paren_target(target);
  return target;
}

Parsed convert_element_to_pattern(Parser& p, NodeId node, PatternMode mode) {
  const Span span = p.ast.span(node);
  const bool binding = mode == PatternMode::Binding;
  // `push_diagnostic` records an error and lets the conversion go on with a usable node; `fail`
  // gives up on the whole pattern. Nested literals recurse with the same mode.
  switch (p.ast.kind(node)) {
    // An assignment can write through the reference that is already there, so no new node is
    // needed.
    case NodeKind::IdentifierReference: return binding ? push_binding_identifier(p, node) : node;
    case NodeKind::AssignmentExpression: return convert_default(p, node, mode);
    case NodeKind::ArrayExpression:
      return convert_array_to_pattern(p, p.ast.get<ArrayExpression>(node).elements, span, mode);
    case NodeKind::ObjectExpression:
      return convert_object_to_pattern(p, p.ast.get<ObjectExpression>(node).properties, span, mode);
    case NodeKind::ParenthesizedExpression: return convert_parenthesized_element(p, node, mode);
    // `[a?.b]` is refused in either mode, as an optional chain may have nothing to write to.
    case NodeKind::ChainExpression: return fail(p, span, optional_chain_in_pattern.in(mode));
    case NodeKind::MemberExpression:
      if (binding) push_diagnostic(p, span, member_in_binding);
      return node;
    case NodeKind::TsAsExpression:
    case NodeKind::TsSatisfiesExpression:
    case NodeKind::TsTypeAssertion:
    case NodeKind::TsNonNullExpression:
      // A binding such as `[f()!]` gets two errors: this one for the assertion, then a failure
      // because a call lies behind it. `[a!]` gets only this one and keeps its node.
      if (binding) push_diagnostic(p, span, assertion_in_binding);
      if (!is_simple_assignment_target(p.ast, node)) return fail(p, span, invalid_asserted_target);
      return node;
    default: return fail(p, span, invalid_element.in(mode));
  }
}

// Errors of position, comma and initializer are only recorded, so a rest element still comes out.
// It fails only when the argument itself can't be converted.
[[gnu::noinline]] Parsed convert_spread_to_rest(Parser& p, NodeId spread, bool is_last, const RestMessages& messages,
                                                PatternMode mode) {
  const Span span = p.ast.span(spread);
  // The literal has no node for its commas, so the place of this one is looked up in `p.cover`
  // under the id of the spread.
  if (const std::optional<Span> comma = p.cover.trailing_comma(spread)) {
    push_diagnostic(p, *comma, messages.trailing_comma);
  }
  if (!is_last) push_diagnostic(p, span, messages.not_last);
  TRY_LET(argument, convert_element_to_pattern(p, p.ast.get<SpreadElement>(spread).argument, mode));
  // In `[...a = 1]` the argument is the whole assignment `a = 1`, which has just become a pattern
  // with a default. It is reported and kept as the argument.
  if (p.ast.is<AssignmentPattern>(argument)) push_diagnostic(p, span, rest_with_initializer);
  return p.ast.push(span, BindingRestElement{argument});
}

// A method or an accessor is reported and left out.
Status convert_property(Parser& p, NodeId node, PatternMode mode, ListBuilder& converted) {
  // Returns success even for a reported member, so that the properties after it are still
  // converted.
  const auto property = p.ast.get<ObjectProperty>(node);
  if (property.method || property.property_kind != PropertyKind::Init) {
    push_diagnostic(p, p.ast.span(node), property.method ? method_in_pattern : accessor_in_pattern);
    return success;
  }
  TRY_LET(value, convert_element_to_pattern(p, property.value, mode));
  // `{a = 1}` is no valid object literal but is a valid pattern. The cover state knows the
  // property by its original id, so that id is passed here and not the one of the new node.
  if (property.shorthand && p.ast.is<AssignmentPattern>(value)) p.cover.consume_cover_name(node);
  converted.push(p.ast.push(
      p.ast.span(node),
      BindingProperty{
          .key = property.key, .value = value, .shorthand = property.shorthand, .computed = property.computed}));
  return success;
}

// The last gate for parameters. A member access or an assertion passes through the conversion in
// binding mode with only a report, and is refused here.
Parsed check_parameter_binding(Parser& p, NodeId pattern) {
  if (p.ast.is<BindingIdentifier, ArrayPattern, ObjectPattern>(pattern)) return pattern;
  return fail(p, p.ast.span(pattern), invalid_parameter_binding);
}

}  // namespace

// An optional chain is always wrapped in a ChainExpression as a whole, so the links of a bare member access need no
// look.
bool is_simple_assignment_target(const Ast& ast, NodeId node) {
  // Looks through wrappers of every kind at once, so `(a as T)!` counts by its `a`.
  return ast.is<IdentifierReference, MemberExpression>(without(ast, node, every_wrapper));
}

Parsed check_simple_assignment_target(Parser& p, NodeId node) {
  // Array and object literals are refused too: `[a] += b` has no destructuring form.
  if (!is_simple_assignment_target(p.ast, node)) return fail(p, p.ast.span(node), invalid_target);
  // Only parentheses are removed. In `(a as T) += 1` the target is still the assertion.
  return without_parentheses(p.ast, node);
}

Parsed convert_to_assignment_target(Parser& p, NodeId node) {
  // Names and plain member accesses need no conversion, and skip all the checks below.
  if (p.ast.is<IdentifierReference, MemberExpression>(node)) [[likely]]
    return node;
  const NodeId inner = without_parentheses(p.ast, node);
  if (p.ast.is<ArrayExpression, ObjectExpression>(inner)) {
    // `[a] = b` destructures, but `([a]) = b` is an error, so a literal counts as a pattern only
    // when it stands bare.
    if (inner != node) return fail(p, p.ast.span(inner), invalid_parenthesized_target);
    return convert_element_to_pattern(p, node, PatternMode::Assignment);
  }
  // Called for its check alone: `inner` has no outer parentheses left, so the node it returns
  // would be the same.
  TRY(check_simple_assignment_target(p, inner));
  // Keeps the parentheses known for `((a) = b) => c`, where they turn out to surround a binding.
  if (inner != node) p.cover.insert_paren_target(inner);
  return inner;
}

Parsed convert_array_to_pattern(Parser& p, NodeRun elements, Span span, PatternMode mode) {
  const std::span<const NodeId> items = p.ast.items(elements);
  ListBuilder converted(p);
  OptionalNodeId rest;
  // The loop takes references because the last element is told by its address. Ids would not do,
  // as the holes in `[, ,]` are all equal.
  for (const NodeId& element : items) {
    const bool is_last = &element == &items.back();
    if (element == array_hole) {
      converted.push(array_hole);
    } else if (!p.ast.is<SpreadElement>(element)) {
      TRY(converted.push(convert_element_to_pattern(p, element, mode)));
    } else if (is_last) {
      // A rest in last place goes to its own field and not into the elements.
      TRY_SET(rest, convert_spread_to_rest(p, element, is_last, array_rest, mode));
    } else {
      // In `[...a, b]` the misplaced rest is reported and stays among the elements, so `b` keeps
      // its place and is still checked.
      TRY(converted.push(convert_spread_to_rest(p, element, is_last, array_rest, mode)));
    }
  }
  return p.ast.push(span, ArrayPattern{.elements = converted.copy_to_extra(), .rest = rest});
}

Parsed convert_object_to_pattern(Parser& p, NodeRun properties, Span span, PatternMode mode) {
  const std::span<const NodeId> items = p.ast.items(properties);
  ListBuilder converted(p);
  OptionalNodeId rest;
  for (const NodeId& property : items) {
    if (!p.ast.is<SpreadElement>(property)) {
      TRY(convert_property(p, property, mode, converted));
      continue;
    }
    // Any spread fills `rest`, even one that is not last, because the loop ends with it.
    TRY_SET(rest, convert_spread_to_rest(p, property, &property == &items.back(), object_rest, mode));
    const NodeId argument = p.ast.get<BindingRestElement>(*rest).argument;
    // `[...[a, b]]` is allowed in an array, but the rest of an object must go to a single target,
    // so `{...[a]}` is reported.
    if (p.ast.is<ArrayPattern, ObjectPattern>(argument))
      push_diagnostic(p, p.ast.span(argument), pattern_as_object_rest);
    // In `{...a, b}` the error about the order is already recorded; `b` is neither converted nor
    // kept.
    break;
  }
  return p.ast.push(span, ObjectPattern{.properties = converted.copy_to_extra(), .rest = rest});
}

Result<ParameterBinding> convert_to_parameter_binding(Parser& p, NodeId item) {
  // Comes first so that `((a = 1)) => b` is reported once and its default is still found.
  const NodeId node = unwrap_binding(p, item);
  ParameterBinding binding{};
  // The initializer of a parameter is kept beside the pattern: `(a = 1) => b` gives the pattern
  // `a` and the initializer `1`, with no AssignmentPattern around them. `a += 1` takes the other
  // branch, where `convert_default` refuses it.
  if (const auto assignment = p.ast.get_if<AssignmentExpression>(node);
      assignment && assignment->op == AssignmentOperator::Assign) {
    // This target was already converted when its `=` was read, so it needs rebuilding and not a
    // first conversion.
    binding = {rebuild_binding_pattern(p, assignment->target), assignment->value};
  } else {
    TRY_SET(binding.pattern, convert_element_to_pattern(p, node, PatternMode::Binding));
  }
  TRY(check_parameter_binding(p, binding.pattern));
  return binding;
}

Parsed convert_to_rest_binding(Parser& p, NodeId argument) {
  TRY_LET(pattern, convert_element_to_pattern(p, argument, PatternMode::Binding));
  // `...a = 1` is reported with this clearer message and then also refused below, since a pattern
  // with a default is no parameter binding.
  if (p.ast.is<AssignmentPattern>(pattern)) push_diagnostic(p, p.ast.span(pattern), rest_with_initializer);
  return check_parameter_binding(p, pattern);
}

}  // namespace kiv
