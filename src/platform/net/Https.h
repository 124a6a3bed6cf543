// One web request over TLS.
#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

namespace platform {

struct HttpsOptions {
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  std::size_t mostBytes = 8 << 20;
  std::string certificateFile;  // trusted in place of the system's authorities
};

// The body of an answer with status 200 from a server whose certificate holds; else nothing.
// Blocks, but returns at once when asked to stop.
std::optional<std::string> HttpsGet(const std::string& url, const HttpsOptions& options,
                                    const std::stop_token& stop = {});

}  // namespace platform
