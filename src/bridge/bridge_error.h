// How a failure reaches JavaScript. Inside the bridge it is a C++ exception, and `guarded` stands at every entry from
// Node to turn it into a thrown Error, whose `code` is the name of a Node-API status.
#pragma once

#include <node_api.h>

#include <exception>
#include <string>
#include <string_view>

namespace kiv {

struct BridgeError {
  napi_status status;
  std::string reason;
};

inline void check_status(napi_status status, std::string_view reason = {}) {
  if (status != napi_ok) [[unlikely]]
    throw BridgeError{status, std::string(reason)};
}

// A JavaScript exception that is already pending takes precedence.
void throw_to_javascript(napi_env env, napi_status status, const char* reason);

template <typename Body>
napi_value guarded(napi_env env, Body body) noexcept {
  try {
    return body();
  } catch (const BridgeError& error) {
    throw_to_javascript(env, error.status, error.reason.c_str());
  } catch (const std::exception& error) {
    throw_to_javascript(env, napi_generic_failure, error.what());
  }
  return nullptr;
}

}  // namespace kiv
