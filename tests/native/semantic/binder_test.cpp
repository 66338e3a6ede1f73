/*
 * Checks what the semantic pass makes of names that reach beyond their own scope: functions
 * hoisted out of blocks, vars joined to parameters, namespace bodies, members attached to
 * functions and classes, and import aliases. Most tests analyse a line of source and compare a
 * printed table with the expected text. Scopes appear by number, with the root as 0. The later
 * tables build on earlier ones: the namespace index is made from the symbol table and scopes, and
 * both member facts and the alias resolver take it in.
 */
#include "native/semantic/analysis.h"
#include "semantic/binder/alias_meanings.h"
#include "semantic/binder/number_text.h"

namespace kiv::semantic {
namespace {

// Each declaration as its name and scope. Where its symbol was joined to another, `=` and that one follow.
std::string declarations(const Analysis& analysis) {
  return words(analysis.table.declarations, [&](const Declaration& declaration) {
    // A symbol that was joined to no other is its own root and prints without `=`. In `{ function
    // f() {} }` the block's declaration prints as f@1 and its hoisted twin in the root as f@0=f@1.
    const SymbolId root = union_root(analysis.table.symbol_unions, declaration.symbol);
    return fmt::format("{}@{}{}", analysis.text(declaration.node), index_of(declaration.scope),
                       root == declaration.symbol ? "" : "=" + analysis.describe(root));
  });
}

// A name clashes if a scope on the way out, or the target itself, binds it lexically, even further
// down as in `{ function f() {} } let f`. A plain catch parameter does not block the way, but a
// destructured one does. Function parameters stop it too, as do strict mode and generators.
// Hoisting ends at the nearest function, so a `let f` outside that function does no harm.
TEST(AnnexB, HoistsABlockFunctionUnlessAVarWouldClash) {
  expect_rows(script, declarations,
              {
                  {"{ function f() {} } let a", "f@1 f@0=f@1 a@0"},
                  {"{ function f() {} function f() {} }", "f@1 f@0=f@1 f@1 f@0=f@1"},
                  {"if (a) function f() {}", "f@1 f@0=f@1"},
                  {"{ let f } { function f() {} }", "f@1 f@2 f@0=f@2"},
                  {"try {} catch (f) { { function f() {} } }", "f@2 f@3 f@0=f@3"},
                  {"let f; () => { { function f() {} } }", "f@0 f@2 f@1=f@2"},
                  {"{ function arguments() {} }", "arguments@1 arguments@0=arguments@1"},
                  {"{ function f() {} } let f", "f@1 f@0"},
                  {"{ function f() {} { function f() {} } }", "f@1 f@0=f@1 f@3"},
                  {"{ let f; if (a) function f() {} }", "f@1 f@2"},
                  {"{ function* f() {} }", "f@1"},
                  {"'use strict'; { function f() {} }", "f@1"},
                  {"try {} catch ({ f }) { { function f() {} } }", "f@2 f@3"},
                  {"(f) => { { function f() {} } }", "f@1 f@2"},
                  {"(f = 1) => { { function f() {} } }", "f@1 f@3"},
                  {"() => { { function arguments() {} } }", "arguments@2"},
              });
}

// Declaration 0 is the function in the block, 1 its hoisted twin and 2 the written var. The twin
// joins the var's symbol, hence two symbols and not three, and has to come before the var in that
// symbol's order.
TEST(AnnexB, PutsTheHoistedDeclarationInItsPlaceAmongThoseOfAnExistingVar) {
  const Analysis analysis("{ function f() {} } var f", script);
  const SymbolId var = *lookup_binding_in_scope(analysis.table, root_scope, std::string_view("f"));
  EXPECT_EQ(analysis.table.symbols.size(), 2U);
  EXPECT_EQ(analysis.table.symbols[var].first_declaration, DeclarationId{1});
  const auto& more = analysis.table.more_declarations.at(var).ids;
  EXPECT_EQ(std::vector(more.begin(), more.end()), std::vector{DeclarationId{2}});
}

// In `(a, b = 1) => { var a, b; function b() {} }` the default value gives the body a scope of its
// own, 2, apart from the parameters in 1. There a starts with the parameter's value and is joined
// to it, while b starts as the function and stays separate.
TEST(SymbolUnions, JoinAVarWithTheParameterThatItStartsAs) {
  expect_rows(script, declarations,
              {
                  {"try {} catch (e) { var e }", "e@2=e@0 e@0"},
                  // Through blocks and another catch clause, but not out of a function.
                  {"try {} catch (e) { try {} catch (f) { { var e } } }", "e@2=e@0 f@4 e@0"},
                  {"try {} catch (e) { (function () { var e }) }", "e@2 e@3"},
                  {"(a, b = 1) => { var a, b; function b() {} }", "a@1 b@1 a@2=a@1 b@2 b@2"},
              });
}

TEST(SymbolUnions, KeepOneRingAndTheLargerRoot) {
  Arena arena;
  SymbolUnions unions{ArenaAllocator<char>(arena)};
  const SymbolId a{0}, b{1}, c{2};
  // The second pair names the single c first, yet a must stay root, as its set already has two
  // members. The third pair is joined already: swapping links once more would split the ring, and
  // adding sizes would count members twice.
  for (const auto& [one, other] : {std::pair{a, b}, {c, b}, {a, c}}) union_symbols(unions, one, other);
  EXPECT_EQ(union_root(unions, c), a);
  EXPECT_EQ(unions.at(a).size, 3U);
  const auto next = [&](SymbolId symbol) { return unions.at(symbol).next; };
  EXPECT_NE(next(a), a);
  // Three steps lead back to the start in a ring of one or of three, and the check above rules out
  // one.
  EXPECT_EQ(next(next(next(a))), a);
}

// Each word gives the number of entries and the nearest namespace body of one scope, in scope
// order. The root has no body and prints `-`; the scopes within B's body have no entries of their
// own but still lead to scope 2, marked when they lie inside a type.
TEST(ScopeNamespaceIndex, LeadsToTheNearestBody) {
  const auto print = [](const Analysis& analysis) {
    return words(build_scope_namespace_index(analysis.table, analysis.builder.scopes), [](const ScopeNamespaces& view) {
      if (!view.nearest) return std::string("-");
      return fmt::format("{}@{}{}", view.entries.size(), index_of(*view.nearest), view.in_type ? ":type" : "");
    });
  };
  expect_rows(ts, print, {{"namespace A.B { (): { [K in 1]: 1 } => 1 }", "- 1@1 2@2 0@2 0@2:type 0@2:type"}});
}

TEST(MemberFacts, NameWhatIsAttachedToFunctionsAndClasses) {
  const auto facts_of_f = [](const Analysis& analysis) -> std::string {
    const ScopeTree& scopes = analysis.builder.scopes;
    const MemberFacts facts =
        collect_member_facts(analysis.table, scopes, build_scope_namespace_index(analysis.table, scopes));
    const MemberFactSet* const set = find_value(facts, analysis.symbol("f"));
    // A function without any facts has no set at all, which is told apart here from a set without
    // names.
    if (set == nullptr) return "none";
    std::vector<std::string> names(set->names.begin(), set->names.end());
    std::ranges::sort(names);
    // Added after the sort, since a dot sorts before digits and letters and would not stay last.
    // It marks a set that may hold further names, as after `f[b.c] = 1`, where the key is not
    // known.
    if (set->open) names.emplace_back("...");
    return words(names, std::identity());
  };
  expect_rows(ts, facts_of_f,
              {
                  {"function f() {} f[0x10] = f[-(1)] = f[+1] = f[~1] = f[('a')] = 1", "+1 -1 16 a"},
                  {"export function f() {} f.a = f[b.c] = 1", "a ..."},
                  {"class A { #c; m() { function f() {} f.a = f[b.#c] = 1 } }", "a ..."},
                  {"function f() {} f[a()] = f[a[0]] = 1; ({ a: f.a = 1 })", "none"},
                  {"(a = 1) => { function f() {} f.a = 1 }", "a"},
                  {"class f { static a; static #b; c; static [d]() {} }", "a prototype ..."},
              });
}

// JavaScript writes numbers in full from 1e-6 up to, but not including, 1e21, so the rows sit on
// both sides of each bound.
TEST(MemberFacts, SpellNumbersAsJavaScriptDoes) {
  const std::pair<double, std::string_view> rows[] = {
      {0, "0"},
      {12.5, "12.5"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
      {1e-6, "0.000001"},
      {1.5e-7, "1.5e-7"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
  };
  for (const auto& [value, text] : rows) EXPECT_EQ(number_text(value), text);
}

// An alias takes on what its chain ends in: a to b to the enum c gives all three meanings, while a
// cycle gives none and must still come to an end. A declaration of the same name adds its own
// meaning, as `type a` does.
TEST(AliasMeanings, AreThoseOfTheTargets) {
  using enum Meaning;
  const std::pair<std::string_view, Meanings> rows[] = {
      {"import a = b; import b = c; enum c {}", Value | Type | Namespace},
      {"import a = b; import b = a", {}},
      {"import a = b; import b from 'm'", UnresolvedImport},
      {"import a = b.c; type a = 1", Type | UnresolvedImport},
      {"import a = f.b; function f() {} namespace f {} f.b = 1", KnownMember},
      {"import a = f.b; function f() {} namespace f {} f[b] = 1", OpenMemberSet},
  };
  for (const auto& [source, expected] : rows) {
    const Analysis analysis(source, ts);
    const ScopeNamespaceIndex index = build_scope_namespace_index(analysis.table, analysis.builder.scopes);
    const AliasResolver resolver = build_alias_resolver(analysis.table, analysis.builder.scopes, index);
    EXPECT_EQ(AliasMeanings(resolver).resolve_symbol_meaning(analysis.symbol("a")).bits(), expected.bits()) << source;
  }
}

}  // namespace
}  // namespace kiv::semantic
