/*
 * Decides whether a symbol may answer a reference that reaches it through a scope, judging only by
 * the symbol's flags, the kind of scope and the kind of context. Two independent tests must both
 * pass: the scope must let the symbol be seen from there, and the flags must suit the context.
 */
#include "semantic/reference.h"

namespace kiv::semantic {
namespace {

// What a function's body may declare, besides variables, that a reference of this kind would take.
SymbolFlags body_declarations(ContextKind context) {
  switch (context) {
    case ContextKind::Type:
    case ContextKind::Alias: return any::type;
    case ContextKind::Namespace: return any::enumeration;
    default: return any::value & any::type;
  }
}

// A function's body shares the scope of its parameters, but its signature sees only parameters and type parameters.
bool visible_from_signature(SymbolFlags flags, ScopeKind scope_kind, ContextKind context) {
  // Type parameters share the `any::type` mask with types declared in the body, so they are let
  // through here.
  if (flags.has(body_declarations(context))) return flags.has(SymbolFlag::TypeParameter);
  const bool is_parameter = flags.has(SymbolFlag::Parameter);
  if (!is_parameter && flags.has(any::variable) && scope_kind == ScopeKind::Parameters) return false;
  // Parameters carry `Var` too, so `Parameter` tells them from body variables. In `function f<T
  // extends typeof x>(x)`, `x` is hidden from the type parameters, though a return type may name
  // it.
  return !flags.has(SymbolFlag::Var) || (is_parameter && scope_kind != ScopeKind::TypeParameters);
}

bool visible_through(SymbolFlags flags, ScopeKind scope_kind, ContextKind context) {
  switch (scope_kind) {
    case ScopeKind::Parameters:
      if (!is_type_level(context)) return true;
      [[fallthrough]];
    case ScopeKind::TypeParameters:
    case ScopeKind::ReturnType: return flags.has(any::self_bound) || visible_from_signature(flags, scope_kind, context);
    case ScopeKind::ConditionalExtends: return !flags.has(SymbolFlag::TypeParameter);
    default: return true;
  }
}

bool fits_context(SymbolFlags flags, ContextKind context) {
  switch (context) {
    // Without `TypeImport` in this mask, a type-only import fits `typeof x` but not an evaluated
    // `x`.
    case ContextKind::Value: return flags.has(SymbolFlag::Import | any::value);
    case ContextKind::Type: return flags.has(any::imported | any::type);
    case ContextKind::Namespace: return flags.has(any::imported | any::namespace_like);
    case ContextKind::Signature: return flags.has(any::imported | any::value);
    case ContextKind::Alias: break;
  }
  return true;
}

}  // namespace

bool symbol_matches_reference(const Symbol& symbol, ScopeKind scope_kind, ContextKind context) {
  return visible_through(symbol.flags, scope_kind, context) && fits_context(symbol.flags, context);
}

}  // namespace kiv::semantic
