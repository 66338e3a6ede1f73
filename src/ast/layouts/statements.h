// The program, statements and variable declarations.
#pragma once

#include "ast/layouts/fields.h"

namespace kiv {

// The store gives each node a data slot of one fixed size, so the statements go into a Record and
// the node keeps its index. Reading them takes one step more than reading the directives.
struct Program {
  static constexpr NodeKind kind = NodeKind::Program;
  struct Record {
    NodeRun statements{};
  };

  NodeRun directives{};
  OptionalNodeId hashbang{};
  RecordIndex<Record> record;
};

struct Hashbang {
  static constexpr NodeKind kind = NodeKind::Hashbang;

  StringRef text;  // Without the '#!'.
};

struct Directive {
  static constexpr NodeKind kind = NodeKind::Directive;

  // A directive written `'use\x20strict'` keeps the four characters `\x20` here, so it doesn't
  // compare equal to `use strict`. JavaScript wants just that: an escaped spelling doesn't switch
  // on strict mode.
  StringRef raw;  // Between the quotes, with escapes as written.
  NodeId literal;
};

using DebuggerStatement = Leaf<NodeKind::DebuggerStatement>;
using EmptyStatement = Leaf<NodeKind::EmptyStatement>;
using ExpressionStatement = OfExpression<NodeKind::ExpressionStatement>;
using ThrowStatement = OfArgument<NodeKind::ThrowStatement>;

template <NodeKind Kind>
struct Block {
  static constexpr NodeKind kind = Kind;

  NodeRun statements{};
};

using BlockStatement = Block<NodeKind::BlockStatement>;
using StaticBlock = Block<NodeKind::StaticBlock>;

// Unlike Block, this keeps the directives in a run of their own. A walk in source order has to
// take them before the statements.
template <NodeKind Kind>
struct Body {
  static constexpr NodeKind kind = Kind;

  NodeRun directives{};
  NodeRun statements{};
};

using FunctionBody = Body<NodeKind::FunctionBody>;
using TsModuleBlock = Body<NodeKind::TsModuleBlock>;

enum class VariableKind : uint8_t { Var, Let, Const, Using, AwaitUsing };

struct VariableDeclaration {
  static constexpr NodeKind kind = NodeKind::VariableDeclaration;

  NodeRun declarators{};
  // There is no default: left out of an aggregate initializer, it becomes zero, which is Var.
  VariableKind variable_kind;
  bool declare = false;
  // The number goes with the one-byte fields before it to make four bytes: two fields here, so 2.
  // Another flag has to take its byte from this.
  Unused<2> unused{};
};

struct VariableDeclarator {
  static constexpr NodeKind kind = NodeKind::VariableDeclarator;

  NodeId binding;
  OptionalNodeId type_annotation{};
  OptionalNodeId initializer{};
  bool definite = false;
  Unused<3> unused{};
};

struct IfStatement {
  static constexpr NodeKind kind = NodeKind::IfStatement;

  NodeId test;
  NodeId consequent;
  OptionalNodeId alternate{};
};

// The fields are not in source order. The discriminant is written and evaluated before the cases,
// though it comes second here.
struct SwitchStatement {
  static constexpr NodeKind kind = NodeKind::SwitchStatement;

  NodeRun cases{};
  NodeId discriminant;
};

struct SwitchCase {
  static constexpr NodeKind kind = NodeKind::SwitchCase;

  // Empty where a case falls straight through: in `case 1: case 2: f();` the first has no
  // statements.
  NodeRun consequent{};
  OptionalNodeId test{};  // Absent for `default`.
};

// `for (;;)` leaves the first three absent; only the body is required.
struct ForStatement {
  static constexpr NodeKind kind = NodeKind::ForStatement;

  OptionalNodeId init{};
  OptionalNodeId test{};
  OptionalNodeId update{};
  NodeId body;
};

struct ForInStatement {
  static constexpr NodeKind kind = NodeKind::ForInStatement;

  NodeId left;
  NodeId right;
  NodeId body;
};

struct ForOfStatement {
  static constexpr NodeKind kind = NodeKind::ForOfStatement;

  NodeId left;
  NodeId right;
  NodeId body;
  bool is_await = false;
  Unused<3> unused{};
};

struct WhileStatement {
  static constexpr NodeKind kind = NodeKind::WhileStatement;

  NodeId test;
  NodeId body;
};

// The body comes first, as in the source and the reverse of WhileStatement. Both fields are a
// NodeId, so swapping them still compiles.
struct DoWhileStatement {
  static constexpr NodeKind kind = NodeKind::DoWhileStatement;

  NodeId body;
  NodeId test;
};

struct WithStatement {
  static constexpr NodeKind kind = NodeKind::WithStatement;

  NodeId object;
  NodeId body;
};

// The grammar asks for a handler, a finalizer or both, but the layout can't express that: both may
// be absent here.
struct TryStatement {
  static constexpr NodeKind kind = NodeKind::TryStatement;

  NodeId block;
  OptionalNodeId handler{};
  OptionalNodeId finalizer{};
};

struct CatchClause {
  static constexpr NodeKind kind = NodeKind::CatchClause;

  // Absent in `catch { }`, which binds nothing.
  OptionalNodeId parameter{};
  OptionalNodeId type_annotation{};
  NodeId body;
};

template <NodeKind Kind>
struct Jump {
  static constexpr NodeKind kind = Kind;

  OptionalNodeId label{};
};

using BreakStatement = Jump<NodeKind::BreakStatement>;
using ContinueStatement = Jump<NodeKind::ContinueStatement>;

struct LabeledStatement {
  static constexpr NodeKind kind = NodeKind::LabeledStatement;

  NodeId label;
  NodeId body;
};

struct ReturnStatement {
  static constexpr NodeKind kind = NodeKind::ReturnStatement;

  OptionalNodeId argument{};
};

}  // namespace kiv
