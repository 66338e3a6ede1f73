// JSX.
#pragma once

#include "ast/layouts/fields.h"

namespace kiv {

using JsxOpeningFragment = Leaf<NodeKind::JsxOpeningFragment>;
using JsxClosingFragment = Leaf<NodeKind::JsxClosingFragment>;
using JsxEmptyExpression = Leaf<NodeKind::JsxEmptyExpression>;
using JsxIdentifier = Name<NodeKind::JsxIdentifier>;
using JsxSpreadAttribute = OfExpression<NodeKind::JsxSpreadAttribute>;
using JsxExpressionContainer = OfExpression<NodeKind::JsxExpressionContainer>;
using JsxSpreadChild = OfExpression<NodeKind::JsxSpreadChild>;

// `closing` is absent for a self-closing element such as `<a />`, so a reader must test it before
// following it.
struct JsxElement {
  static constexpr NodeKind kind = NodeKind::JsxElement;

  NodeRun children{};
  NodeId opening;
  OptionalNodeId closing{};
};

struct JsxOpeningElement {
  static constexpr NodeKind kind = NodeKind::JsxOpeningElement;
  // The name, the type arguments and the flag word leave 4 bytes, too few for a run, so the
  // attributes move to a record.
  struct Record {
    NodeRun attributes{};
  };

  NodeId name;
  OptionalNodeId type_arguments{};
  bool self_closing = false;
  Unused<3> unused{};
  RecordIndex<Record> record;
};

struct JsxClosingElement {
  static constexpr NodeKind kind = NodeKind::JsxClosingElement;

  NodeId name;
};

// Unlike an element, a fragment has no self-closing form, so `closing` is not optional.
struct JsxFragment {
  static constexpr NodeKind kind = NodeKind::JsxFragment;

  NodeRun children{};
  NodeId opening;
  NodeId closing;
};

struct JsxNamespacedName {
  static constexpr NodeKind kind = NodeKind::JsxNamespacedName;

  // Spelled with an underscore because `namespace` is a C++ keyword.
  NodeId name_space;
  NodeId name;
};

struct JsxMemberExpression {
  static constexpr NodeKind kind = NodeKind::JsxMemberExpression;

  NodeId object;
  NodeId property;
};

// `value` is absent in `<a b />`, which differs from `<a b="" />`, where an empty string is
// present.
struct JsxAttribute {
  static constexpr NodeKind kind = NodeKind::JsxAttribute;

  NodeId name;
  OptionalNodeId value{};
};

struct JsxText {
  static constexpr NodeKind kind = NodeKind::JsxText;

  StringRef text;
};

}  // namespace kiv
