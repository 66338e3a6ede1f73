/*
 * Turns a failure into a JavaScript Error, using the status number as an index into a table of
 * names for the Error's `code`.
 */
#include "bridge/bridge_error.h"

#include <array>

namespace kiv {
namespace {

// In the order of `napi_status`.
constexpr std::array status_names = {
    "Ok",
    "InvalidArg",
    "ObjectExpected",
    "StringExpected",
    "NameExpected",
    "FunctionExpected",
    "NumberExpected",
    "BooleanExpected",
    "ArrayExpected",
    "GenericFailure",
    "PendingException",
    "Cancelled",
    "EscapeCalledTwice",
    "HandleScopeMismatch",
    "CallbackScopeMismatch",
    "QueueFull",
    "Closing",
    "BigintExpected",
    "DateExpected",
    "ArrayBufferExpected",
    "DetachableArraybufferExpected",
    "WouldDeadlock",
    "NoExternalBuffersAllowed",
};
// A missing or surplus name stops the build here, but two swapped names would not.
static_assert(status_names.size() == napi_no_external_buffers_allowed + 1);

const char* status_name(napi_status status) {
  const auto index = static_cast<size_t>(status);
  // `napi_invalid_arg` is 1 and gives "InvalidArg"; a number past the table gives "Unknown"
  // instead of a read out of bounds.
  return index < status_names.size() ? status_names[index] : "Unknown";
}

}  // namespace

void throw_to_javascript(napi_env env, napi_status status, const char* reason) {
  // If even this query fails, nothing is thrown.
  bool pending = false;
  if (napi_is_exception_pending(env, &pending) != napi_ok || pending) return;
  napi_throw_error(env, status_name(status), reason);
}

}  // namespace kiv
