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

}  // namespace
