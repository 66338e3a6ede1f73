// Names, literals, expressions and patterns.
#pragma once

#include "ast/layouts/fields.h"
#include "ast/layouts/operators.h"

namespace kiv {

using Super = Leaf<NodeKind::Super>;
using ThisExpression = Leaf<NodeKind::ThisExpression>;
using NullLiteral = Leaf<NodeKind::NullLiteral>;

using IdentifierReference = Name<NodeKind::IdentifierReference>;
using BindingIdentifier = Name<NodeKind::BindingIdentifier>;
using IdentifierName = Name<NodeKind::IdentifierName>;
using LabelIdentifier = Name<NodeKind::LabelIdentifier>;
using PrivateIdentifier = Name<NodeKind::PrivateIdentifier>;  // The name leaves out the '#'.

using ParenthesizedExpression = OfExpression<NodeKind::ParenthesizedExpression>;
using ChainExpression = OfExpression<NodeKind::ChainExpression>;
using Decorator = OfExpression<NodeKind::Decorator>;

using SpreadElement = OfArgument<NodeKind::SpreadElement>;
using AwaitExpression = OfArgument<NodeKind::AwaitExpression>;
using BindingRestElement = OfArgument<NodeKind::BindingRestElement>;

struct StringLiteral {
  static constexpr NodeKind kind = NodeKind::StringLiteral;

  StringRef value;
  StringRef raw;  // With the quotes.
};

struct NumericLiteral {
  static constexpr NodeKind kind = NodeKind::NumericLiteral;

  Float64 value;
  StringRef raw;
};

// The digits travel as text, since a double can't hold every such integer exactly.
struct BigIntLiteral {
  static constexpr NodeKind kind = NodeKind::BigIntLiteral;

  StringRef digits;  // Without the final 'n'.
};

struct BooleanLiteral {
  static constexpr NodeKind kind = NodeKind::BooleanLiteral;

  bool value = false;
  // Fills the flag up to a whole word, 1 + 3 = 4 bytes, as `PlainWords` demands. Whoever adds a
  // flag to a layout must shrink its `Unused` by one byte to keep the size and the later offsets.
  Unused<3> unused{};
};

struct RegExpLiteral {
  static constexpr NodeKind kind = NodeKind::RegExpLiteral;

  StringRef pattern;
  StringRef flags;
};

// By the grammar there is one chunk more than there are expressions: `a${b}c` has two chunks and
// one expression.
struct TemplateLiteral {
  static constexpr NodeKind kind = NodeKind::TemplateLiteral;

  NodeRun quasis{};
  NodeRun expressions{};
};

struct TemplateElement {
  static constexpr NodeKind kind = NodeKind::TemplateElement;
  // A second text doesn't fit beside `cooked`, the flags and the index, so it moves out to
  // `extra_data`.
  struct Record {
    StringRef raw;
  };

  StringRef cooked;
  bool tail = false;
  // A flag of its own is needed because an empty `cooked` is also a valid value, that of an empty
  // chunk.
  bool cooked_absent = false;  // After a tag, a chunk may hold an invalid escape.
  Unused<2> unused{};
  RecordIndex<Record> record;
};

struct ArrayExpression {
  static constexpr NodeKind kind = NodeKind::ArrayExpression;

  NodeRun elements{};  // May hold `array_hole`.
};

struct ObjectExpression {
  static constexpr NodeKind kind = NodeKind::ObjectExpression;

  NodeRun properties{};
};

enum class PropertyKind : uint8_t { Init, Get, Set };

// The kind and the three flags fill one word exactly, so there is no `Unused`. A fifth byte here
// would need three bytes of filling after it.
struct ObjectProperty {
  static constexpr NodeKind kind = NodeKind::ObjectProperty;

  NodeId key;
  NodeId value;
  PropertyKind property_kind = PropertyKind::Init;
  bool method = false;
  bool shorthand = false;
  bool computed = false;
};

struct BinaryExpression {
  static constexpr NodeKind kind = NodeKind::BinaryExpression;

  NodeId left;
  NodeId right;
  BinaryOperator op;
  Unused<3> unused{};
};

struct LogicalExpression {
  static constexpr NodeKind kind = NodeKind::LogicalExpression;

  NodeId left;
  NodeId right;
  LogicalOperator op;
  Unused<3> unused{};
};

struct ConditionalExpression {
  static constexpr NodeKind kind = NodeKind::ConditionalExpression;

  NodeId test;
  NodeId consequent;
  NodeId alternate;
};

struct UnaryExpression {
  static constexpr NodeKind kind = NodeKind::UnaryExpression;

  NodeId argument;
  UnaryOperator op;
  Unused<3> unused{};
};

// `prefix` tells `++x` from `x++`, which have the same argument and operator.
struct UpdateExpression {
  static constexpr NodeKind kind = NodeKind::UpdateExpression;

  NodeId argument;
  UpdateOperator op;
  bool prefix = false;
  Unused<2> unused{};
};

// Carries an operator, because `=` is only one of several here; in an `AssignmentPattern` nothing
// else can stand, so that layout has none.
struct AssignmentExpression {
  static constexpr NodeKind kind = NodeKind::AssignmentExpression;

  NodeId target;
  NodeId value;
  AssignmentOperator op;
  Unused<3> unused{};
};

struct SequenceExpression {
  static constexpr NodeKind kind = NodeKind::SequenceExpression;

  NodeRun expressions{};
};

// `computed` tells `a[b]` from `a.b`, and `optional` marks a `?.` at this link.
struct MemberExpression {
  static constexpr NodeKind kind = NodeKind::MemberExpression;

  NodeId object;
  NodeId property;
  bool computed = false;
  bool optional = false;
  Unused<2> unused{};
};

struct CallExpression {
  static constexpr NodeKind kind = NodeKind::CallExpression;
  // The callee, the type arguments and the flag word take 12 bytes, and a run takes 8. That makes
  // 20, so the arguments go to a record and its 4-byte index takes their place.
  struct Record {
    NodeRun arguments{};
  };

  NodeId callee;
  OptionalNodeId type_arguments{};
  bool optional = false;
  Unused<3> unused{};
  RecordIndex<Record> record;
};

struct TaggedTemplateExpression {
  static constexpr NodeKind kind = NodeKind::TaggedTemplateExpression;

  NodeId tag;
  OptionalNodeId type_arguments{};
  NodeId quasi;
};

// Without the flag of a call, the run fits: 8 + 4 + 4 = 16 bytes, and no record is needed. A new
// field would force one.
struct NewExpression {
  static constexpr NodeKind kind = NodeKind::NewExpression;

  NodeRun arguments{};
  NodeId callee;
  OptionalNodeId type_arguments{};
};

// A bare `yield` has no argument. `delegate` marks `yield*`, which by the grammar has one.
struct YieldExpression {
  static constexpr NodeKind kind = NodeKind::YieldExpression;

  OptionalNodeId argument{};
  bool delegate = false;
  Unused<3> unused{};
};

struct MetaProperty {
  static constexpr NodeKind kind = NodeKind::MetaProperty;

  NodeId meta;
  NodeId property;
};

// A whole word wide, so that a record can hold it without `Unused` bytes and still consist of
// whole words. `None` keeps an import without a phase apart from the two that name one.
enum class ImportPhase : uint32_t { Source, Defer, None = 255 };

struct ImportExpression {
  static constexpr NodeKind kind = NodeKind::ImportExpression;
  struct Record {
    ImportPhase phase = ImportPhase::None;
  };

  NodeId source;
  OptionalNodeId options{};
  bool sync = false;
  Unused<3> unused{};
  RecordIndex<Record> record;
};

struct AssignmentPattern {
  static constexpr NodeKind kind = NodeKind::AssignmentPattern;

  NodeId target;
  NodeId default_value;
};

// The rest element is kept out of the run: `[a, , ...b]` has the elements `a` and a hole, and `b`
// in `rest`.
struct ArrayPattern {
  static constexpr NodeKind kind = NodeKind::ArrayPattern;

  NodeRun elements{};  // May hold `array_hole`.
  OptionalNodeId rest{};
};

struct ObjectPattern {
  static constexpr NodeKind kind = NodeKind::ObjectPattern;

  NodeRun properties{};
  OptionalNodeId rest{};
};

// Patterns have no methods or accessors, so this has two flags where `ObjectProperty` has a kind
// and three flags. The two layouts aren't interchangeable: `shorthand` lies at byte 8 here and at
// byte 10 there.
struct BindingProperty {
  static constexpr NodeKind kind = NodeKind::BindingProperty;

  NodeId key;
  NodeId value;
  bool shorthand = false;
  bool computed = false;
  Unused<2> unused{};
};

}  // namespace kiv
