/*
 * Converts between JavaScript and C++ values, checking each Node-API status so that a failure
 * leaves as a BridgeError. Numbers and strings are copied out, while a buffer's bytes are only
 * borrowed, together with a note on whether other threads may change them. Results go the other
 * way, as handles or as memory that the caller fills.
 */
#include "bridge/values.h"

#include <fmt/format.h>

namespace kiv {
namespace {

const char* type_name(napi_env env, napi_value value) {
  napi_valuetype type = napi_undefined;
  check_status(napi_typeof(env, value, &type));
  switch (type) {
    case napi_undefined: return "undefined";
    case napi_null: return "null";
    case napi_boolean: return "boolean";
    case napi_number: return "number";
    case napi_string: return "string";
    case napi_symbol: return "symbol";
    case napi_object: return "object";
    case napi_function: return "function";
    case napi_external: return "external";
    case napi_bigint: return "bigint";
  }
  // Reached only by a type that the switch doesn't list; with no `default`, the compiler can warn
  // when one is added.
  return "unknown";
}

// The status passes through and becomes the Error's `code`. A string given for a number reads
// "Expected an unsigned 32-bit integer but found string".
[[noreturn]] void throw_type_mismatch(napi_env env, napi_status status, napi_value found, const std::string& expected) {
  throw BridgeError{status, fmt::format("Expected {} but found {}", expected, type_name(env, found))};
}

// The memory behind a Buffer or a DataView. Not every Node that we run on can tell a SharedArrayBuffer by name, but
// none takes one for an ArrayBuffer.
SourceMemory memory_behind(napi_env env, napi_value view) {
  // Node-API has a separate query for each kind of view, and asking the wrong one fails. A Buffer
  // is a Uint8Array and takes the first branch.
  bool is_typed_array = false;
  check_status(napi_is_typedarray(env, view, &is_typed_array));
  napi_value memory = nullptr;
  if (is_typed_array) {
    check_status(napi_get_typedarray_info(env, view, nullptr, nullptr, nullptr, &memory, nullptr));
  } else {
    check_status(napi_get_dataview_info(env, view, nullptr, nullptr, &memory, nullptr));
  }
  bool is_array_buffer = false;
  check_status(napi_is_arraybuffer(env, memory, &is_array_buffer));
  return is_array_buffer ? SourceMemory::Private : SourceMemory::Shared;
}

}  // namespace

BorrowedBuffer borrow_buffer(napi_env env, napi_value value) {
  // Early releases of Node 20 abort the process when asked for the bytes of anything else.
  bool is_buffer = false;
  // This accepts any view of an ArrayBuffer, a DataView included, and not just Node's own Buffer.
  check_status(napi_is_buffer(env, value, &is_buffer));
  if (!is_buffer) throw BridgeError{napi_invalid_arg, ""};

  void* bytes = nullptr;
  size_t size = 0;
  check_status(napi_get_buffer_info(env, value, &bytes, &size));
  // An empty Buffer may have no address at all.
  if (size == 0) return {"", SourceMemory::Private};
  return {std::string_view(static_cast<const char*>(bytes), size), memory_behind(env, value)};
}

uint32_t read_uint32(napi_env env, napi_value value) {
  uint32_t number = 0;
  const napi_status status = napi_get_value_uint32(env, value, &number);
  if (status != napi_ok) throw_type_mismatch(env, status, value, "an unsigned 32-bit integer");
  return number;
}

std::string read_string(napi_env env, napi_value value) {
  size_t size = 0;
  // With no destination, the call only measures: `size` is the length in UTF-8 bytes, without a
  // terminator. "é.ts" gives 5.
  const napi_status status = napi_get_value_string_utf8(env, value, nullptr, 0, &size);
  if (status != napi_ok) throw_type_mismatch(env, status, value, "a string");

  std::string text(size, '\0');
  // The call counts the terminator as part of the room, so passing just `size` would lose the end
  // of the text. The extra byte lands on the zero that std::string keeps after its content.
  check_status(napi_get_value_string_utf8(env, value, text.data(), size + 1, nullptr));
  return text;
}

NewBuffer create_buffer(napi_env env, size_t size) {
  napi_value value = nullptr;
  void* bytes = nullptr;
  check_status(napi_create_buffer(env, size, &bytes, &value));
  // The span points into the Buffer's own memory, so what is written there needs no further copy
  // to reach JavaScript.
  return {value, {static_cast<std::byte*>(bytes), size}};
}

napi_value create_ascii_string(napi_env env, std::string_view text) {
  napi_value value = nullptr;
  // Latin-1 makes one character of each byte, which agrees with UTF-8 for ASCII alone.
  check_status(napi_create_string_latin1(env, text.data(), text.size(), &value),
               "Failed to convert the text into a JavaScript string");
  return value;
}

}  // namespace kiv
