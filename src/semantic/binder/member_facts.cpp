/*
 * Gathers, per symbol, the names that can be reached through a dot although no namespace declares
 * them, and answers lookups that weigh those names beside real exports. The collector goes through
 * the class scopes for static members, then through the member assignments noted in the table, and
 * gives up its map at the end. Both sources turn a key into text the same way, so `1` and `"1"`
 * count as one name. Lookups read the finished map together with the namespace records.
 */
#include "semantic/binder/member_facts.h"

#include <vector>

#include "semantic/binder/number_text.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// A symbol without a namespace record exports nothing. Otherwise the declared member and the
// published specifier of that name are joined into one answer.
AliasResolution lookup_namespace_export(const SymbolTable& table, SymbolId symbol, const HashedName& name) {
  const NamespaceRecordId* const record = find_value(table.namespace_record_ids, symbol);
  if (record == nullptr) return unresolved;
  return member_and_export(lookup_entity_name(table, *record, name), find_public_export(table, *record, name));
}

class FactCollector {
 public:
  FactCollector(const SymbolTable& table, const ScopeTree& scopes, const ScopeNamespaceIndex& index)
      : table_(table), ast_(table.ast), scopes_(scopes), index_(index) {}

  // Moves the map out, so the collector is spent afterwards; hence the call on an rvalue only.
  MemberFacts run() && {
    for (const Scope& scope : scopes_) {
      if (scope.kind == ScopeKind::Class) collect_static_members(ast_.get<Class>(scope.node));
    }
    for (const MemberAssignment& assignment : table_.member_assignments) collect_assignment(assignment);
    return std::move(facts_);
  }

 private:
  void collect_static_members(const Class& definition) {
    const OptionalSymbolId symbol = class_symbol(table_, definition);
    if (!symbol) return;
    // Each class constructor has this property without declaring it.
    facts_[*symbol].names.insert("prototype");
    for (const NodeId node : ast_.items(ast_.get<ClassBody>(ast_.get(definition.record).body).members)) {
      const auto member = class_member(ast_, node);
      if (!member || !member->is_static) continue;
      record_member_name(*symbol, member->key, property_key_text(ast_, member->key, member->computed));
    }
  }

  void collect_assignment(const MemberAssignment& assignment) {
    const auto target = ast_.get<MemberExpression>(assignment.target);
    // For `f.x = 1`, this looks for `f` in the block first and in the container only if that
    // fails, so the inner name wins. Scopes between the two are not searched.
    OptionalSymbolId symbol = resolve_qualified_member(target.object, assignment.block);
    if (!symbol) symbol = resolve_qualified_member(target.object, assignment.container);
    if (!is_function(symbol)) return;
    std::optional<std::string> name = property_key_text(ast_, target.property, target.computed);
    // A name that the namespace part of the function exports already is left out. Recorded, it
    // would also get the verdict of a known member in lookup_member.
    if (name && lookup_namespace_export(table_, *symbol, std::string_view(*name)).resolved()) return;
    record_member_name(*symbol, target.property, std::move(name));
  }

  // A key without a text opens the set only if it names a variable, which may hold any string.
  void record_member_name(SymbolId symbol, NodeId key, std::optional<std::string> name) {
    // `f.x` adds "x", `f[key]` opens the set, and a key such as `f[a + b]` does neither.
    if (name) {
      facts_[symbol].names.insert(std::move(*name));
    } else if (is_entity_name_expression(ast_, key, PrivateNames::Allowed)) {
      facts_[symbol].open = true;
    }
  }

  bool is_function(OptionalSymbolId symbol) const {
    return symbol && table_.symbols[*symbol].flags.has(SymbolFlag::Function);
  }

  // `f`, or `f.g.h` where each name but the last is a function. The walk has noted no other shape.
  OptionalSymbolId resolve_qualified_member(NodeId node, OptionalScopeId scope) const {
    if (!scope) return {};
    // The properties are gathered from the outside in and used from the back. For `f.g.h` the list
    // is h, g and the node left over is `f`; the loop below then looks up `g` in `f` and `h` in
    // `g`.
    std::vector<NodeId> properties;
    node = without_parentheses(ast_, node);
    while (const auto member = ast_.get_if<MemberExpression>(node)) {
      properties.push_back(member->property);
      node = without_parentheses(ast_, member->object);
    }
    OptionalSymbolId symbol = find_in_scope_alone(*scope, ast_.name(node));
    for (; !properties.empty(); properties.pop_back()) {
      // Tests the symbol that owns the next name. The last symbol found is not tested here, so the
      // caller has to do it. A failed lookup leaves an empty symbol, which also ends here.
      if (!is_function(symbol) || !ast_.is<IdentifierName>(properties.back())) return {};
      symbol = lookup_namespace_export(table_, *symbol, ast_.name(properties.back())).primary;
    }
    return symbol;
  }

  // Doesn't go on to the parent scope. The body scope comes before the scope itself; where there
  // is no body scope, the same scope is searched twice, with the same result.
  OptionalSymbolId find_in_scope_alone(ScopeId scope, const HashedName& name) const {
    for (const ScopeId searched : {scopes_[scope].body_scope.value_or(scope), scope}) {
      if (const OptionalSymbolId bound = lookup_binding_in_scope(table_, searched, name)) {
        return lookup_scoped_name_fact(table_, *bound, name).value_or(*bound);
      }
    }
    // The first entry with a member wins, and a name that only a specifier publishes is passed
    // over.
    for (const NamespaceEntry entry : index_[scope].entries) {
      if (const OptionalSymbolId member = find_visible_name(table_, entry, name).member) return member;
    }
    return {};
  }

  const SymbolTable& table_;
  const Ast& ast_;
  const ScopeTree& scopes_;
  const ScopeNamespaceIndex& index_;
  MemberFacts facts_;
};

std::optional<std::string> number_key_text(const Ast& ast, NodeId key, std::string sign = {}) {
  const auto number = ast.get_if<NumericLiteral>(key);
  if (!number) return std::nullopt;
  return sign + number_text(number->value);
}

}  // namespace

MemberFacts collect_member_facts(const SymbolTable& table, const ScopeTree& scopes, const ScopeNamespaceIndex& index) {
  return FactCollector(table, scopes, index).run();
}

AliasResolution lookup_member(const SymbolTable& table, const MemberFacts& facts, SymbolId symbol,
                              const HashedName& name) {
  // The targets of the export lookup are kept. A fact changes only the code and the verdict, so a
  // name can be resolved without having a target. A known name takes precedence over an open set.
  AliasResolution result = lookup_namespace_export(table, symbol, name);
  if (const MemberFactSet* const set = find_value(facts, symbol)) {
    const bool known = set->names.contains(std::string(name.text()));
    if (known || set->open) {
      result.code = ResolutionCode::Resolved;
      result.member_verdict = known ? Meaning::KnownMember : Meaning::OpenMemberSet;
    }
  }
  return result;
}

// The text is that of the property at run time, not of the source: `0x10` gives "16", and a
// computed `-1` gives "-1". A sign counts only in a computed key and only directly before a
// number.
std::optional<std::string> property_key_text(const Ast& ast, NodeId key, bool computed) {
  key = without_parentheses(ast, key);
  if (const std::optional<StringRef> name = static_name(ast, key)) return std::string(ast.text(*name));
  const auto unary = ast.get_if<UnaryExpression>(key);
  if (!unary) return number_key_text(ast, key);
  if (!computed || (unary->op != UnaryOperator::Minus && unary->op != UnaryOperator::Plus)) return std::nullopt;
  return number_key_text(ast, without_parentheses(ast, unary->argument), unary->op == UnaryOperator::Minus ? "-" : "+");
}

}  // namespace kiv::semantic
