// Whether a namespace exists at run time, which decides what else may share its name. It does if anything in it does,
// and through `export { x }` that may be another namespace, anywhere in the file and possibly in a cycle. So the states
// are the least solution of a dependency graph, which grows as namespaces are asked about and is never walked twice.
#pragma once

#include <span>

#include "ast/ast.h"
#include "memory/hash_table.h"
#include "semantic/name_table.h"
#include "semantic/namespace_record.h"

namespace kiv::semantic {

enum class ModuleInstanceState : uint8_t { NonInstantiated, ConstEnumOnly, Instantiated };

class InstanceStates {
 public:
  InstanceStates(Arena& arena, const Ast& ast, NodeId program) : arena_(arena), ast_(ast), program_(program) {}

  ModuleInstanceState namespace_instance_state(NodeId declaration, std::span<const NamespaceContext> enclosing);

 private:
  // A namespace, or all declarations of one name in one body.
  struct Vertex {
    ModuleInstanceState state;
    ArenaVec<Vertex*> dependents;
  };

  // The statements of a namespace or of the program.
  struct Body {
    NodeRun statements;
    Body* outer;
    bool indexed = false;
    NameTable<Vertex*> names{};
  };

  struct UnreadNamespace {
    Vertex* vertex;
    Body* body;
  };

  Vertex& new_vertex();
  Body& body_of(NodeId node, Body* outer);
  Vertex& namespace_vertex(NodeId declaration, Body& outer);
  Vertex* find_name(Body& innermost, const HashedName& name);
  void index_names(Body& body);

  void add_statement(Vertex& vertex, NodeId statement, Body& body);
  void add_export(Vertex& vertex, const ExportNamedDeclaration& statement, Body& body);
  void add_dependency(Vertex& vertex, Vertex& dependency);
  void raise(Vertex& vertex, ModuleInstanceState state);

  Arena& arena_;
  const Ast& ast_;
  NodeId program_;
  ArenaMap<NodeId, Body*> bodies_{ArenaAllocator<char>(arena_)};
  ArenaMap<NodeId, Vertex*> namespaces_{ArenaAllocator<char>(arena_)};
  ArenaVec<UnreadNamespace> unread_{arena_};
  ArenaVec<Vertex*> raised_{arena_};
};

}  // namespace kiv::semantic
