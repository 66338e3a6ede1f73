// A thin layer over Node-API that converts arguments and results. Every function throws BridgeError on failure.
#pragma once

#include <node_api.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "bridge/bridge_error.h"
#include "driver/parse_sync.h"

namespace kiv {

// Missing arguments read as `undefined`.
template <size_t Count>
std::array<napi_value, Count> read_arguments(napi_env env, napi_callback_info call) {
  std::array<napi_value, Count> arguments{};
  size_t count = Count;
  check_status(napi_get_cb_info(env, call, &count, arguments.data(), nullptr, nullptr),
               "Failed to initialize napi function call.");
  return arguments;
}

struct BorrowedBuffer {
  std::string_view bytes;  // Valid until JavaScript runs again.
  SourceMemory memory;
};

// The bytes stay where they are.
BorrowedBuffer borrow_buffer(napi_env env, napi_value value);
uint32_t read_uint32(napi_env env, napi_value value);
std::string read_string(napi_env env, napi_value value);

struct NewBuffer {
  napi_value value = nullptr;  // Kept alive by the handle scope of the current call.
  std::span<std::byte> bytes;  // Uninitialised.
};

NewBuffer create_buffer(napi_env env, size_t size);
napi_value create_ascii_string(napi_env env, std::string_view text);

}  // namespace kiv
