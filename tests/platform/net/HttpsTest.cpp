/*
 * Fetches pages from a small server on this machine to show what counts as a good answer: status
 * 200, a certificate that fits, a body within the limit and a reply in time. Everything else gives
 * an empty result.
 */
#include "platform/net/Https.h"

#include <gmock/gmock.h>

#include "platform/BackgroundWork.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;

std::optional<std::string> Get(const LoopbackServer& server, HttpsOptions options = {}) {
  // The server's own certificate is made the trusted one, so a test fails for its own reason and
  // not for this.
  options.certificateFile = server.CertificateFile();
  return HttpsGet("https://" + server.Host() + "/words.xml", options);
}

TEST(Https, GivesTheBodyOfAGoodAnswerWithinTheSizeLimit) {
  const std::string body(100'000, 'x');
  const LoopbackServer server(200, body);
  EXPECT_EQ(Get(server, {.mostBytes = body.size()}), body);
  EXPECT_THAT(server.Requests(), testing::ElementsAre("GET /words.xml HTTP/1.1"));
  // The limit itself is allowed, and one byte less is too few.
  EXPECT_EQ(Get(server, {.mostBytes = body.size() - 1}), std::nullopt);
}

TEST(Https, AnyOtherStatusFails) {
  // 203 is a success in HTTP and 301 points elsewhere, yet neither is accepted.
  for (const int status : {203, 301, 404, 500}) {
    EXPECT_EQ(Get(LoopbackServer(status, "<language/>")), std::nullopt) << status;
  }
}

TEST(Https, RefusesAnUntrustedCertificateAnotherNameAndOtherProtocols) {
  const LoopbackServer server(200, "secret");
  const HttpsOptions trusting{.certificateFile = server.CertificateFile()};
  const std::string port = server.Host().substr(server.Host().find(':'));
  EXPECT_EQ(HttpsGet("https://" + server.Host(), {}), std::nullopt);
  EXPECT_EQ(HttpsGet("https://127.0.0.1" + port, trusting), std::nullopt);
  // This file exists and can be read, so only the protocol can be the reason for the empty result.
  EXPECT_EQ(HttpsGet("file://" + server.CertificateFile(), trusting), std::nullopt);
  // All refusals must come before a request is sent.
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

// Each half hangs if it is broken.
TEST(Https, ASilentServerTimesOutAndNeverDelaysQuitting) {
  const LoopbackServer server(std::nullopt, "");
  // Declared after the server and so destroyed first, while its fetch still waits. With a timeout
  // of a day, only cancelling the fetch can let the test end.
  BackgroundWork work;
  work.Fetch("https://" + server.Host(),
             {.timeout = 24h, .certificateFile = server.CertificateFile()},
             [](const auto&) { ADD_FAILURE() << "completed after the end"; });
  while (server.Requests().empty()) std::this_thread::yield();
  EXPECT_EQ(Get(server, {.timeout = 50ms}), std::nullopt);
  EXPECT_THAT(work.TakeCompletions(), testing::IsEmpty());
}

}  // namespace
}  // namespace platform
