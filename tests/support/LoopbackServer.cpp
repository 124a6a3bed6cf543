#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/storage/Files.h"

namespace support {
namespace {

template <class Object, auto kFree>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(kFree), kFree>>;

void Certify(SSL_CTX* context, const std::string& file) {
  constexpr long kHour = 3600;
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  SSL_CTX_use_certificate(context, certificate.get());
  SSL_CTX_use_PrivateKey(context, key.get());
  const Owned<BIO, BIO_free> stream(BIO_new_file(file.c_str(), "w"));
  PEM_write_bio_X509(stream.get(), certificate.get());
}

// Gives the port.
int Listen(int listener) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  return ntohs(address.sin_port);
}

}  // namespace

struct LoopbackServer::State {
  void Serve(int connection) {
    const Owned<SSL, SSL_free> session(SSL_new(context.get()));
    SSL_set_fd(session.get(), connection);
    std::array<char, 4096> request{};
    if (SSL_accept(session.get()) != 1) return;
    // Reading on until the client hangs up keeps the connection open.
    while (SSL_read(session.get(), request.data(), request.size() - 1) > 0) {
      const std::string text = request.data();
      {
        const std::lock_guard lock(mutex);
        requests.push_back(text.substr(0, text.find('\r')));
      }
      if (!answer.empty()) SSL_write(session.get(), answer.data(), static_cast<int>(answer.size()));
    }
  }

  platform::TemporaryFolder folder;
  Owned<SSL_CTX, SSL_CTX_free> context{SSL_CTX_new(TLS_server_method())};
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = Listen(listener);
  std::string answer;
  std::mutex mutex;
  std::vector<std::string> requests;
  std::thread thread;
};

LoopbackServer::LoopbackServer(std::optional<int> status, const std::string& body)
    : state_(std::make_unique<State>()) {
  std::signal(SIGPIPE, SIG_IGN);
  setenv("no_proxy", "localhost,127.0.0.1", 1);
  Certify(state_->context.get(), CertificateFile());
  if (status) {
    state_->answer = "HTTP/1.1 " + std::to_string(*status) +
                     " Status\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                     body;
  }
  state_->thread = std::thread([&state = *state_] {
    for (int connection = 0; (connection = accept(state.listener, nullptr, nullptr)) >= 0;) {
      state.Serve(connection);
      close(connection);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  shutdown(state_->listener, SHUT_RDWR);
  state_->thread.join();
  close(state_->listener);
}

std::string LoopbackServer::Host() const { return "localhost:" + std::to_string(state_->port); }

std::string LoopbackServer::CertificateFile() const {
  return state_->folder.Path() + "/certificate.pem";
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace support
