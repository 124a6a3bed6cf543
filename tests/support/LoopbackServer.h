// A TLS server on this machine, with a new self-signed certificate, that gives one fixed answer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

class LoopbackServer {
 public:
  // Without a status it never answers.
  LoopbackServer(std::optional<int> status, const std::string& body);
  ~LoopbackServer();

  // "localhost:PORT"; the certificate is for that name only.
  std::string Host() const;
  // For a client to trust.
  std::string CertificateFile() const;
  // The first line of each request so far.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace support
