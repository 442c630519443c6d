/*
 * Performs one blocking HTTPS GET through libcurl and returns the body in memory, or a failure
 * with a reason. https_get sets up a handle that lives for the one call, and curl hands each
 * received block to collect, which appends it to the Sink on https_get's stack. The size cap is
 * applied twice: by curl to the announced length, and by collect to what really arrives.
 */
#include "https_fetch.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace limberly {
namespace {

struct Sink {
  std::vector<std::uint8_t> body;
  std::size_t cap = 0;
  bool over_cap = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
  // The body never grows past cap, so this subtraction cannot wrap. With a cap of 65536 and 60000
  // bytes held, a block of 6000 is refused because only 5536 still fit.
  if (n > sink->cap - sink->body.size()) {
    sink->over_cap = true;
    return 0;  // makes curl stop with a write error
  }
  sink->body.insert(sink->body.end(), data, data + n);
  return n;
}

struct EasyDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

Result<std::vector<std::uint8_t>> https_get(const std::string& url, const FetchLimits& limits,
                                            const std::string& ca_file) {
  static std::once_flag global;
  // curl_global_init has to finish before the first handle is made, and call_once makes parallel
  // first calls wait for it.
  std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) return Failure{"cannot start a download"};
  Sink sink;
  sink.cap = limits.max_bytes;
  char error_text[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca_file.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca_file.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connect_timeout_s);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.total_timeout_s);
  // A server that stops sending is given up on long before the total timeout.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 20L);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM-based timeouts
  // Turns an HTTP status of 400 or above into an error, so an error page is not returned as the
  // body.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Limberly/" LIMBERLY_VERSION);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_text);
  const CURLcode status = curl_easy_perform(c);
  // Tested before the general error, since a refusal by collect arrives as a plain write error
  // that would hide the cause.
  if (sink.over_cap || status == CURLE_FILESIZE_EXCEEDED) return Failure{"download larger than its cap: " + url.substr(0, 200)};
  if (status != CURLE_OK) {
    return Failure{std::string(*error_text ? error_text : curl_easy_strerror(status)) + ": " + url.substr(0, 200)};
  }
  return std::move(sink.body);
}

}  // namespace limberly
