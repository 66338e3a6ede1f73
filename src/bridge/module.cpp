// The module's six exports. It keeps no state, so any number of threads may load and call it.
#include <node_api.h>

#include <optional>
#include <string>

#include "bridge/bridge_error.h"
#include "bridge/enumerations.h"
#include "bridge/values.h"
#include "driver/options_word.h"
#include "driver/parse_sync.h"
#include "driver/paths.h"

namespace kiv {
namespace {

napi_value call_parse_sync(napi_env env, napi_callback_info call) {
  // The arguments are positional and converted in this order, so with several bad ones the first
  // decides which error the caller sees.
  const auto [source_argument, length_argument, options_argument] = read_arguments<3>(env, call);
  const BorrowedBuffer source = borrow_buffer(env, source_argument);
  const uint32_t source_length_utf16 = read_uint32(env, length_argument);
  const std::optional<ParseOptions> options = decode_options_word(read_uint32(env, options_argument));
  // An empty optional means that the word breaks the packing rules. The throw comes before any
  // parsing, and `guarded` makes it an Error with the code "InvalidArg".
  if (!options) throw BridgeError{napi_invalid_arg, "invalid bridge value for `options`"};

  // Declared outside the callback because the size is known only after parsing: `parse_sync` calls
  // back once with it, writes into the returned bytes, and the handle kept here is then the
  // result.
  NewBuffer output;
  parse_sync(source.bytes, source.memory, source_length_utf16, *options, [&](size_t size) {
    output = create_buffer(env, size);
    return output.bytes;
  });
  return output.value;
}

napi_value call_source_type_from_path(napi_env env, napi_callback_info call) {
  const auto [path] = read_arguments<1>(env, call);
  const SourceType source_type = source_type_from_path(read_string(env, path));
  // The enumerator serves as an index, which holds because the enumeration and the member list are
  // made from the same macro list. "a.cjs" gives `CommonJs`, and so the text listed for that
  // member.
  return create_ascii_string(env, source_type_members[static_cast<size_t>(source_type)].value);
}

napi_value call_lang_from_path(napi_env env, napi_callback_info call) {
  const auto [path] = read_arguments<1>(env, call);
  const Lang lang = lang_from_path(read_string(env, path));
  return create_ascii_string(env, lang_members[static_cast<size_t>(lang)].value);
}

void export_value(napi_env env, napi_value exports, const char* name, napi_value value) {
  check_status(napi_set_named_property(env, exports, name, value), std::string("Failed to export `") + name + "`");
}

// Node-API wants a plain function pointer, so the wrapped function is a template argument: each
// export gets its own entry with `guarded` around it, and no exception can unwind into Node.
template <auto Function>
napi_value guarded_callback(napi_env env, napi_callback_info call) {
  return guarded(env, [&] { return Function(env, call); });
}

// `name` becomes both the function's own name and the key on `exports`, while `failure` is the
// message if creating the function fails.
template <auto Function>
void export_function(napi_env env, napi_value exports, const char* name, std::string_view failure) {
  napi_value value = nullptr;
  check_status(napi_create_function(env, name, NAPI_AUTO_LENGTH, guarded_callback<Function>, nullptr, &value), failure);
  export_value(env, exports, name, value);
}

// A step that fails throws and skips the rest, so loading ends in an error even though `exports`
// may already hold some of the values.
napi_value register_module(napi_env env, napi_value exports) {
  export_function<call_parse_sync>(env, exports, "parseSync", "Failed to register function `parse_sync`");
  export_function<call_source_type_from_path>(env, exports, "sourceTypeFromPath",
                                              "Failed to register function `__kiv_bridge_napi_source_type_from_path`");
  export_function<call_lang_from_path>(env, exports, "langFromPath",
                                       "Failed to register function `__kiv_bridge_napi_lang_from_path`");
  export_value(env, exports, "CommentMode", create_enumeration(env, comment_mode_members));
  export_value(env, exports, "Lang", create_enumeration(env, lang_members));
  export_value(env, exports, "SourceType", create_enumeration(env, source_type_members));
  return exports;
}

}  // namespace
}  // namespace kiv

// Node finds this entry by its exact symbol name, hence the C linkage, and calls it for each
// environment that loads the module.
extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  return kiv::guarded(env, [&] { return kiv::register_module(env, exports); });
}
