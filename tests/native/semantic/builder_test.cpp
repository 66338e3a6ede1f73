/*
 * Runs the semantic pass over short sources and compares its scopes, references, JSX elements and
 * symbol flags with expected values. Scopes and references are printed as one word per entry in
 * table order, so a missing, extra or misplaced entry fails the row. Further tests switch rules
 * off, which may change the diagnostics but not the declarations, and call the check that matches
 * a symbol with a reference directly.
 */
#include "native/semantic/analysis.h"

namespace kiv::semantic {
namespace {

// Each scope but the root as its kind and its parent, with `!` if it is strict.
std::string scopes(const Analysis& analysis) {
  // Indexed by the value of ScopeKind, so the names have to keep the order of that enum.
  static constexpr std::string_view kinds[] = {"Root",       "Module",     "Function", "Block",     "With",
                                               "Class",      "Decorator",  "Static",   "Namespace", "TypeParameters",
                                               "ReturnType", "Parameters", "Extends",  "Infer",     "Body"};
  return words(analysis.builder.scopes, [](const Scope& scope) -> std::string {
    // The root has no parent and becomes an empty text, which is left out of the line. The first
    // word is therefore scope 1, and in `With<0 Block<2` the number 2 counts from there.
    if (!scope.parent) return "";
    return fmt::format("{}<{}{}", kinds[static_cast<size_t>(scope.kind)], index_of(*scope.parent),
                       scope.strict ? "!" : "");
  });
}

std::string references(const Analysis& analysis) {
  // Follows the order of the context kinds. The first prints as nothing, so a plain read is just
  // `a+r`.
  static constexpr std::string_view kinds[] = {"", ":type", ":namespace", ":signature", ":alias"};
  return words(analysis.table.references, [&](const Reference& reference) {
    const auto [kind, flags] = reference.context;
    return fmt::format("{}{}{}{}", analysis.text(reference.node), kinds[static_cast<size_t>(kind)],
                       flags.has(ReferenceFlag::Read) ? "+r" : "", flags.has(ReferenceFlag::Write) ? "+w" : "");
  });
}

// A catch clause shares its scope with its body until the pattern holds an expression, as in `[a =
// 1]`, which adds a scope for the body. A 'use strict' in a function's body makes the function's
// own scope strict as well. Classes are strict, but the code in their decorators is not: for a
// class declaration it lies outside the class scope, for a class expression in a Decorator scope
// within it.
TEST(SemanticScopes, OfJavaScript) {
  expect_rows(
      script, scopes,
      {
          {"switch (a) {} switch (a) { case 1: case 2: } with (a) for (;;) {}", "Block<0 With<0 Block<2 Block<3"},
          {"try {} catch ([a]) {}", "Block<0 Block<0"},
          {"try {} catch ([a = 1]) {}", "Block<0 Block<0 Block<2"},
          {"function f([a], ...b) {} ({ [a]: b }) => { 'use strict' }", "Function<0 Function<0! Body<2!"},
          {"@(() => 1) class A { static {} }", "Class<0! Function<0 Static<1!"},
          {"(@(() => 1) class {})", "Class<0! Decorator<1 Function<2"},
      });
  // A CommonJS file lies in a function scope below the root, and its directive makes that scope
  // strict.
  expect_rows({.source_type = SourceType::CommonJs}, scopes, {{"'use strict'", "Function<0!"}});
}

// In the conditional type, scope 1 holds the extends part and the true branch. The mapped type of
// the false branch hangs off scope 0 instead, so the inferred B is out of its reach.
TEST(SemanticScopes, OfTypeScript) {
  expect_rows(
      {.source_type = SourceType::Script, .lang = Lang::Ts}, scopes,
      {
          {"function f<T>(this: T, a): T {}", "Function<0 TypeParameters<1 Parameters<1 Parameters<1 ReturnType<1"},
          {"let a: A extends infer B ? () => 1 : { [C in 1]: 1 }",
           "Block<0 Extends<1 Infer<2 Block<1 ReturnType<4 Block<0"},
          {"namespace A.B { enum E {} }", "Namespace<0 Block<1"},
      });
}

// Assigning to `b.c` only reads b, whereas `c += 1` and `d++` both read and write. The operand of
// delete gets neither flag, nor does an initialiser in a declared namespace. `as const` names no
// type and yields no entry.
TEST(SemanticReferences, CarryTheirContext) {
  expect_rows(
      ts, references,
      {
          {"a = b; c += 1; d++; delete e; (f as T)! = 1", "a+w b+r c+r+w d+r+w e f+w T:type"},
          {"[a, b.c, { [d]: e = f }, ...g] = 1; for (h of 1);", "a+w b+r d+r e+w f+r g+w h+w"},
          {"let x: A.B<C>[D] | typeof e.f | { [g]: 1 }; 1 as const",
           "A:namespace C:type D:type e:signature g:signature"},
          {"class X extends a implements B, C.D {}", "a+r B:type C:namespace"},
          {"function f({ [a]: x }): x is 1; type F = () => y is 1", "a:signature x:signature"},
          {"export { a, type b }; export default (c); import x = d.e", "a:alias+r b:alias c:alias+r d:namespace+r"},
          {"declare namespace N { const x = a }", "a"},
      });
  // A member tag such as `b.c` refers to its first name. Lower-case, hyphenated and namespaced
  // tags refer to nothing, nor does `this.E`. The closing tag counts again, hence the second A.
  expect_rows({.lang = Lang::Jsx}, references,
              {{"<A><b.c {...d} /><div /><My-el /><this.E /><f:g />{h}</A>", "A+r b+r d+r h+r A+r"}});
}

// The arrow function opens scope 2, so `c` is listed there, after the fragment in the attribute,
// which still lies in the module's scope 1.
TEST(SemanticJsx, ListsElementsOutermostFirst) {
  const auto elements = [](const Analysis& analysis) {
    return words(analysis.table.jsx_elements, [](const JsxElementEntry& entry) {
      return fmt::format("{}@{}", entry.is_fragment ? "fragment" : "element", index_of(entry.scope));
    });
  };
  expect_rows({.lang = Lang::Jsx}, elements, {{"<a b=<></>>{() => <c />}</a>", "element@1 fragment@1 element@2"}});
}

// A namespace counts as a value once something in it does, also through exports of another
// namespace. Two that only export each other come to no value, and the search has to end; a `let
// c` in one makes both values. Where a redeclaration is not allowed, as with `let a; class a {}`,
// the first symbol keeps its flags unchanged.
TEST(SemanticSymbols, MergeTheFlagsOfTheirDeclarations) {
  using enum SymbolFlag;
  const SymbolFlags value_namespace = Namespace | ValueNamespace;
  const std::pair<std::string_view, SymbolFlags> rows[] = {
      {"declare class a {} namespace a { b }", Class | value_namespace},
      {"namespace a { const enum b {} } namespace a {}", value_namespace | ConstEnumOnlyNamespace},
      {"namespace a { const enum b {} } function a() {}", value_namespace | Function | FunctionWithBody},
      {"let a; class a {}", Lexical},
      {"export default interface a {}", Interface | Exported | DefaultExport},
      {"namespace b.a {}", Namespace | Exported},
      {"namespace a { export { b } } namespace b { export { a } }", Namespace},
      {"namespace b { export { a }; let c } namespace a { export { b } }", value_namespace},
  };
  for (const auto& [source, flags] : rows) {
    const Analysis analysis(source, ts);
    EXPECT_EQ(analysis.table.symbols[analysis.symbol("a")].flags.bits(), flags.bits()) << source;
  }
}

// Two names that no scope lists: the global that `export as namespace` makes of a declaration file, and the `default`
// of a TypeScript module's anonymous default export.
TEST(SemanticSymbols, NameTheModuleItself) {
  using enum SymbolFlag;
  const Analysis global(R"(export as namespace a; declare module "m" { export as namespace b; })", {.lang = Lang::Dts});
  EXPECT_EQ(global.table.symbols[global.symbol("a")].flags.bits(), SymbolFlags(GlobalExportAlias).bits());
  // Inside `declare module` the statement declares nothing, so the lookup finds no declaration and
  // throws. The same goes for a file that is not a declaration file, below.
  EXPECT_THROW(global.symbol("b"), std::invalid_argument);
  EXPECT_THROW(Analysis("export as namespace a;", ts).symbol("a"), std::invalid_argument);

  const std::pair<std::string_view, SymbolFlags> rows[] = {
      {"export default class {}", Class | Exported | DefaultExport},
      {"export default function () {}", Function | FunctionWithBody | Exported | DefaultExport},
  };
  for (const auto& [source, flags] : rows) {
    const Analysis analysis(source, ts);
    const OptionalSymbolId symbol = default_export_symbol(analysis.table);
    ASSERT_TRUE(symbol) << source;
    EXPECT_EQ(analysis.table.symbols[*symbol].flags.bits(), flags.bits()) << source;
  }
}

TEST(SemanticRules, SilenceTheirChecksAndLeaveTheTablesAlone) {
  // Holds four errors: a and c are each declared twice, d is exported but not defined, and a
  // module may not delete a plain name. Class b and interface b merge without one. Dropping the
  // redeclaration rule thus leaves 4 - 2 = 2.
  constexpr std::string_view source =
      "let a, a; export class b<T> {} export interface b<T> {} namespace N { export let c, c } export { d }; delete a";
  const auto declarations = [](const Analysis& analysis) {
    return words(analysis.table.declarations,
                 [&](const Declaration& declaration) { return analysis.describe(declaration.symbol); });
  };
  const std::pair<EarlyErrorRules, size_t> rows[] = {
      {all_early_error_rules, 4},
      {all_early_error_rules.without(Rule::Redeclarations), 2},
      {Rule::UndefinedExports, 1},
      {{}, 0},
  };
  for (const auto& [rules, diagnostic_count] : rows) {
    const Analysis analysis(source, ts, rules);
    EXPECT_EQ(analysis.builder.diagnostics.size(), diagnostic_count);
    // Checked for each set of rules, since a silenced rule must not change which symbol a
    // declaration gets.
    EXPECT_EQ(declarations(analysis), "@0 a@1 a@1 b@1 T@2 b@1 T@2 N@1 c@6 c@6");
  }
}

// Scopes that belong to a signature hide some of what their function holds. A return type sees
// type parameters but not a class from the body, and `typeof` there sees parameters, which it does
// not among the type parameters. A type-only import can't be used as a value, but a signature
// context accepts it.
TEST(SymbolMatchesReference, DependsOnTheScopeItIsSeenThrough) {
  using enum SymbolFlag;
  const struct {
    SymbolFlags flags;
    ScopeKind scope;
    ContextKind context;
    bool matches;
  } rows[] = {
      {TypeParameter, ScopeKind::ConditionalExtends, ContextKind::Type, false},
      {TypeParameter, ScopeKind::ReturnType, ContextKind::Type, true},
      {Class, ScopeKind::ReturnType, ContextKind::Type, false},
      {Parameter | Var, ScopeKind::TypeParameters, ContextKind::Signature, false},
      {Parameter | Var, ScopeKind::ReturnType, ContextKind::Signature, true},
      {Lexical, ScopeKind::Parameters, ContextKind::Signature, false},
      {Lexical, ScopeKind::Parameters, ContextKind::Value, true},
      {TypeImport, ScopeKind::Block, ContextKind::Value, false},
      {TypeImport, ScopeKind::Block, ContextKind::Signature, true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(symbol_matches_reference({{}, {}, row.flags}, row.scope, row.context), row.matches)
        << "row " << &row - rows;
  }
}

}  // namespace
}  // namespace kiv::semantic
