#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/HttpOperation.h"

#include <filesystem>
#include <memory>
#include <string>

// The program's shared HTTP client. It is polled in every frame's BeforeRoutines phase, so callbacks
// run there and a routine waiting for one of its operations resumes in the same frame the reply
// arrived. It is created, and its frame hook added, on first use.
namespace net {

inline constexpr const char* kFrameHookKey = "net.http";

HttpClient& frameClient();
// Replaces the shared client with a new one with these options; requests of the old one are abandoned.
void configureFrameClient(HttpClient::Options options);
// Drops the shared client and its frame hook (tests, and the end of the program).
void shutdownFrameClient();

// Operations on the shared client.
std::shared_ptr<HttpOperation> request(HttpRequest request);
std::shared_ptr<HttpOperation> get(std::string url, Headers headers = {});
std::shared_ptr<HttpOperation> postForm(std::string url, const FormFields& fields, Headers headers = {});
std::shared_ptr<HttpOperation> download(std::string url, std::filesystem::path file, Headers headers = {});

}  // namespace net
