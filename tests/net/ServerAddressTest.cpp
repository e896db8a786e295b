#include "platform/net/ServerAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerAddress, OnlyHttpsOrPlainHttpToLoopbackIsRequested) {
  struct Case {
    const char* url;
    const char* refusal;  // a part of the reason; nullptr: allowed
  };
  const Case cases[] = {
      {"https://cdn.example.com/game/x.txt?v=1#a", nullptr},
      {"HTTPS://cdn.example.com", nullptr},
      {"https://[::1]:8443/x", nullptr},
      {"http://127.0.0.1:4000/content", nullptr},
      {"http://127.0.0.1/", nullptr},
      {"http://127.0.0.2:8080/bundle", "only accepted to 127.0.0.1"},
      {"http://localhost:80/", "only accepted to 127.0.0.1"},
      {"http://127.0.0.1.example.com/", "only accepted to 127.0.0.1"},
      {"http://[::1]:80/", "only accepted to 127.0.0.1"},
      {"http://127.0.0.1@example.com/", "user part"},
      {"https://user:secret@cdn.example.com/", "user part"},
      {"http://127.0.0.1:80x/", "port"},
      {"https://cdn.example.com:/", "port"},
      {"https:///path", "no host"},
      {"https://:443/", "no host"},
      {"https://cdn.example.com/a b", "space or control"},
      {"https://cdn.example.com/\r\nHost: x", "space or control"},
      {"https://cdn%2eexample.com/", "character"},
      {"ftp://cdn.example.com/", "only https"},
      {"file:///etc/passwd", "only https"},
      {"cdn.example.com", "only https"},
      {"", "only https"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> refusal = net::addressRefusal(c.url);
    if (!c.refusal) {
      EXPECT_FALSE(refusal) << c.url << ": " << refusal.value_or("");
    } else {
      ASSERT_TRUE(refusal) << c.url;
      EXPECT_NE(refusal->find(c.refusal), std::string::npos) << c.url << ": " << *refusal;
    }
  }
}

TEST(ServerAddress, AServerBaseIsCheckedAndABareHostGetsHttps) {
  struct Case {
    const char* address;
    const char* base;  // nullptr: refused
  };
  const Case cases[] = {
      {"https://cdn.example.com/game/", "https://cdn.example.com/game"},
      {"https://cdn.example.com:8443", "https://cdn.example.com:8443"},
      {"cdn.example.com/game", "https://cdn.example.com/game"},
      {"cdn.example.com:8443", "https://cdn.example.com:8443"},
      {"http://127.0.0.1:4000/content", "http://127.0.0.1:4000/content"},
      {"127.0.0.1:4000", "https://127.0.0.1:4000"},
      {"http://example.com/content", nullptr},
      {"https://cdn.example.com/game?x=1", nullptr},
      {"https://cdn.example.com/#top", nullptr},
      {"ftp://cdn.example.com/", nullptr},
      {"mailto:someone", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    std::string why;
    std::optional<std::string> base = net::serverBase(c.address, &why);
    if (c.base) {
      EXPECT_EQ(base, std::optional<std::string>(c.base)) << c.address << ": " << why;
    } else {
      EXPECT_FALSE(base) << c.address;
      EXPECT_FALSE(why.empty()) << c.address;
    }
  }
}

}  // namespace
