/*
 * Checks that a secure WebSocket sends its request only to a server whose certificate is trusted
 * and names the host asked for. A small TLS server on the loopback address signs its own
 * certificate and waits on a second thread, while the test thread runs the scheduler that drives
 * the client. The verdict comes from the server's side: either the first byte of a request arrived
 * or it did not.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "engine/core/Scheduler.h"
#include "engine/net/WebSocket.h"

namespace {

using engine::WebSocket;

// Pairs an OpenSSL object with the function that frees it, so that it is released on every way out
// of a scope.
template <class T>
auto own(T* object, void (*free)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, free);
}

// Takes one TLS connection under a certificate of its own making.
class TlsPeer {
 public:
  explicit TlsPeer(const char* hostName) {
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    X509* certificate = m_certificate.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(hostName), -1, -1, 0);
    // Issuer and subject are the same, so the certificate is its own root, and saving it as the
    // trust file is enough to make it trusted.
    X509_set_issuer_name(certificate, name);
    // Valid from ten minutes ago to ten minutes ahead, so it is in force at once.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 600);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());
    SSL_CTX_use_certificate(m_context.get(), certificate);
    SSL_CTX_use_PrivateKey(m_context.get(), key.get());

    m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* address = reinterpret_cast<sockaddr*>(&m_address);
    socklen_t size = sizeof m_address;
    EXPECT_EQ(bind(m_socket, address, size) | listen(m_socket, 1), 0);
    // The port was left at zero, so the system picked a free one at bind; this reads it back for
    // port().
    getsockname(m_socket, address, &size);
  }
  ~TlsPeer() { close(m_socket); }

  int port() const { return ntohs(m_address.sin_port); }

  void saveCertificate(const std::string& path) const {
    PEM_write_bio_X509(own(BIO_new_file(path.c_str(), "w"), BIO_free_all).get(),
                       m_certificate.get());
  }

  // Whether the client trusts us enough to send its request.
  bool getsRequest() const {
    const int connection = accept(m_socket, nullptr, nullptr);
    const auto tls = own(SSL_new(m_context.get()), SSL_free);
    SSL_set_fd(tls.get(), connection);
    char first = 0;
    // When the client rejects the certificate the handshake fails, nothing is read, and first
    // stays 0. Otherwise the request starts with the G of GET.
    if (SSL_accept(tls.get()) == 1) SSL_read(tls.get(), &first, 1);
    close(connection);
    return first == 'G';
  }

 private:
  std::unique_ptr<X509, void (*)(X509*)> m_certificate = own(X509_new(), X509_free);
  std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> m_context =
      own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  sockaddr_in m_address{.sin_family = AF_INET};
  int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

struct Ending : WebSocket::Delegate {
  void onOpen(WebSocket*) override {}
  void onMessage(WebSocket*, const WebSocket::Message&) override {}
  void onClose(WebSocket*) override { ended = true; }
  void onError(WebSocket*, WebSocket::Error) override { ended = true; }

  bool ended = false;
};

bool talksTo(const char* certifiedName, bool trusted) {
  const TlsPeer peer(certifiedName);
  const std::string trustFile = fmt::format("{}trust-{}.pem", testing::TempDir(), getpid());
  if (trusted) peer.saveCertificate(trustFile);
  // Set before the socket is made, because OpenSSL takes its default trust file from here. In the
  // untrusted case the path names a file that was not written.
  setenv("SSL_CERT_FILE", trustFile.c_str(), 1);

  auto asked = std::async(std::launch::async, &TlsPeer::getsRequest, &peer);
  Ending ending;
  const WebSocket socket(ending, fmt::format("wss://localhost:{}/", peer.port()), 1024);
  // The peer closes the connection after one byte at most, so the client ends by a close or an
  // error in each case.
  while (!ending.ended) {
    engine::Scheduler::getInstance()->update(0);
    usleep(1000);
  }
  std::filesystem::remove(trustFile);
  return asked.get();
}

TEST(WebSocketTlsTest, TalksOnlyToATrustedCertificateOfTheRightName) {
  // Writing to a connection the other side has closed would otherwise kill the process.
  signal(SIGPIPE, SIG_IGN);
  EXPECT_TRUE(talksTo("localhost", true));
  EXPECT_FALSE(talksTo("localhost", false));
  EXPECT_FALSE(talksTo("elsewhere.example", true));
}

}  // namespace
