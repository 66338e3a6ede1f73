// How the pass reports. Diagnostics point at nodes and stay in the order in which they are pushed. All of this is out
// of line, which keeps the frames of the recursive walk small.
#pragma once

#include <initializer_list>
#include <string_view>

#include "semantic/pass_state.h"

namespace kiv::semantic {

struct LabelTemplate {
  const char* text;
  NodeId node;
};

using LabelTemplates = std::initializer_list<LabelTemplate>;

[[gnu::cold, gnu::noinline]] void push_semantic_diagnostic(SemanticBuilder& b, NodeId node, const Message& message,
                                                           LabelTemplates labels = {});

// Fills the hole of the message with `name`.
[[gnu::cold, gnu::noinline]] void push_semantic_diagnostic_owned(SemanticBuilder& b, NodeId node,
                                                                 const Message& message, std::string_view name,
                                                                 LabelTemplates labels = {});

[[gnu::cold, gnu::noinline]] void report_redeclaration(SemanticBuilder& b, std::string_view name, NodeId node,
                                                       NodeId first_node, SymbolFlags first_flags);

[[gnu::cold]] void report_export_not_defined(SemanticBuilder& b, NodeId specifier, std::string_view name);

}  // namespace kiv::semantic
