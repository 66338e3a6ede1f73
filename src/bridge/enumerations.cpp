/*
 * Builds a JavaScript object from a list of members: one descriptor each, then a single call that
 * defines them all.
 */
#include "bridge/enumerations.h"

#include <vector>

#include "bridge/values.h"

namespace kiv {

napi_value create_enumeration(napi_env env, std::span<const EnumerationMember> members) {
  std::vector<napi_property_descriptor> properties;
  for (const EnumerationMember& member : members) {
    napi_property_descriptor& property = properties.emplace_back();
    property.utf8name = member.property;
    property.value = create_ascii_string(env, member.value);
    // Makes the property writable, enumerable and configurable; with the zero that `emplace_back`
    // leaves here, it would be read-only and hidden from enumeration.
    property.attributes = napi_default_jsproperty;
  }

  napi_value object = nullptr;
  check_status(napi_create_object(env, &object), "Failed to create object");
  check_status(napi_define_properties(env, object, properties.size(), properties.data()),
               "Failed to define properties");
  return object;
}

}  // namespace kiv
