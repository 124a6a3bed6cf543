/*
 * Fetches one URL into memory with libcurl, blocking the calling thread. HttpsGet sets up a
 * request whose data Append collects in a Body, and Perform drives it through a multi handle until
 * it ends or the stop token fires. A body comes back only if the transfer succeeded and the status
 * is 200; redirects are not followed, so a 301 gives nothing.
 */
#include "platform/net/Https.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

constexpr long kOk = 200;
constexpr int kPollMilliseconds = 1000;

struct Body {
  std::string text;
  std::size_t mostBytes = 0;
};

std::size_t Append(char* data, std::size_t /*one*/, std::size_t count, void* context) {
  Body& body = *static_cast<Body*>(context);
  // Returning less than count makes curl fail the transfer, so a body that is too long is refused,
  // not cut. With mostBytes 10 and 8 bytes held, a chunk of 3 would make 11 and ends it.
  if (body.text.size() + count > body.mostBytes) return 0;
  body.text.append(data, count);
  return count;
}

void Configure(CURL* request, const std::string& url, const HttpsOptions& options, Body& body) {
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Leaves a name look-up that hangs behind rather than waiting for it.
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
  // Curl keeps this bare pointer, so body has to stay in place until the transfer is over.
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
  if (!options.certificateFile.empty()) {
    curl_easy_setopt(request, CURLOPT_CAINFO, options.certificateFile.c_str());
  }
}

// Unlike curl_easy_perform, this can be woken.
bool Perform(CURL* request, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> pool(curl_multi_init(),
                                                                   curl_multi_cleanup);
  if (!pool || curl_multi_add_handle(pool.get(), request) != CURLM_OK) return false;
  // Declared after pool, so it is destroyed first: its destructor waits for a callback that is
  // running, and the wake-up cannot reach a pool already cleaned up.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(pool.get()); });
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(pool.get(), &running) == CURLM_OK &&
         running > 0) {
    curl_multi_poll(pool.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int remaining = 0;
  // A transfer stopped midway has left no message, so outcome is null. The result is read before
  // the handle is removed, since removal invalidates the message.
  const CURLMsg* outcome = curl_multi_info_read(pool.get(), &remaining);
  const bool succeeded = outcome && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(pool.get(), request);
  return succeeded;
}

}  // namespace

std::optional<std::string> HttpsGet(const std::string& url, const HttpsOptions& options,
                                    const std::stop_token& stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(),
                                                                    curl_easy_cleanup);
  if (!request) return std::nullopt;
  Body body{.mostBytes = options.mostBytes};
  Configure(request.get(), url, options, body);
  if (!Perform(request.get(), stop)) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status != kOk) return std::nullopt;
  return std::move(body.text);
}

}  // namespace platform
