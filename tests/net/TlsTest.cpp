#include "platform/net/HttpClient.h"

#include "tests/fakes/FakeServer.h"
#include "tests/fakes/TempFolder.h"
#include "tests/net/PollHelpers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using fakes::FakeReply;

using nettest::pollUntilIdle;

// An https server on 127.0.0.1 whose certificate no system authority signed.
class TlsTest : public ::testing::Test {
 protected:
  TlsTest() : certificate(fakes::writeSelfSignedCertificate(temp.path().string())), server(serverOptions()) {
    server.reply("GET", "/regist", FakeReply::json(R"({"result":0})"));
  }

  fakes::FakeServer::Options serverOptions() const {
    fakes::FakeServer::Options options;
    options.certFile = certificate.certFile;
    options.keyFile = certificate.keyFile;
    return options;
  }

  net::HttpResponse fetch(net::HttpClient& client) {
    std::optional<net::HttpResponse> result;
    client.get(server.url("/regist"), [&](const net::HttpResponse& r) { result = r; });
    EXPECT_TRUE(pollUntilIdle(client));
    return result.value_or(net::HttpResponse{});
  }

  fakes::TempFolder temp;
  fakes::CertificateFiles certificate;
  fakes::FakeServer server;
};

TEST_F(TlsTest, AnUntrustedCertificateIsRefused) {
  net::HttpClient client;
  auto response = fetch(client);
  EXPECT_FALSE(response.ok());
  EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(TlsTest, ACertificateTrustedThroughTheExtraFileIsAccepted) {
  net::HttpClient::Options options;
  options.extraCaFile = certificate.certFile;
  net::HttpClient client(options);
  auto response = fetch(client);
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, R"({"result":0})");
}

// A server whose certificate a private authority made in the test signed: trusted only when the client is given
// that authority's certificate, which adds to the system's trust rather than replacing it.
TEST(PrivateAuthority, AServerSignedByTheAddedAuthorityIsTrusted) {
  fakes::TempFolder temp;
  fakes::AuthorityFiles authority = fakes::writeTestAuthority(temp.path().string());
  fakes::FakeServer::Options serverOptions;
  serverOptions.certFile = authority.server.certFile;
  serverOptions.keyFile = authority.server.keyFile;
  fakes::FakeServer server(serverOptions);
  server.reply("GET", "/stamp", FakeReply::text("2026"));

  auto fetch = [&](net::HttpClient::Options options) {
    net::HttpClient client(options);
    std::optional<net::HttpResponse> result;
    client.get(server.url("/stamp"), [&](const net::HttpResponse& r) { result = r; });
    EXPECT_TRUE(pollUntilIdle(client));
    return result.value_or(net::HttpResponse{});
  };
  EXPECT_NE(fetch({}).error.find("certificate"), std::string::npos) << "not trusted by the system";

  net::HttpClient::Options trusting;
  trusting.extraCaFile = authority.caFile;
  const net::HttpResponse trusted = fetch(trusting);
  EXPECT_TRUE(trusted.ok()) << trusted.error;
  EXPECT_EQ(trusted.body, "2026");

  net::HttpClient::Options leafOnly;
  leafOnly.extraCaFile = authority.server.keyFile;  // a key, no certificate
  EXPECT_NE(fetch(leafOnly).error.find("holds no PEM certificate"), std::string::npos);
  net::HttpClient::Options missing;
  missing.extraCaFile = (temp.path() / "none.pem").string();
  EXPECT_NE(fetch(missing).error.find("cannot read the CA file"), std::string::npos);
}

}  // namespace
