#pragma once
// Downloads over HTTPS only, with the certificate and host name checked, timeouts and a size cap.

#include <cstdint>
#include <string>
#include <vector>

#include "result.hpp"

namespace limberly {

struct FetchLimits {
  std::size_t max_bytes;
  long connect_timeout_s = 10;
  long total_timeout_s;
};

inline constexpr FetchLimits manifest_fetch{64 * 1024, 10, 30};
inline constexpr FetchLimits package_fetch{100 * 1024 * 1024, 10, 600};

// The whole body of a 2xx answer. Redirects are followed only to https. `ca_file`, when not
// empty, replaces the system's certificate authorities (a build setting, never an input).
// Blocking: run it on a worker thread.
Result<std::vector<std::uint8_t>> https_get(const std::string& url, const FetchLimits& limits,
                                            const std::string& ca_file);

}  // namespace limberly
