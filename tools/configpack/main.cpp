// Packs the local configuration: reads the plain JSON object and writes {"data": Base64 of its compact text},
// the form the SDK loads. Usage: configpack <plain.json> <out.json>. Exit status 1 on any fault.
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "platform/store/AtomicFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: configpack <plain.json> <out.json>\n";
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const auto config = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (!in || config.is_discarded() || !config.is_object()) {
    std::cerr << "configpack: " << argv[1] << " holds no JSON object\n";
    return 1;
  }
  nlohmann::ordered_json packed = nlohmann::ordered_json::object();
  packed["data"] = crypto::base64Encode(config.dump());
  std::string error;
  if (!store::writeFileAtomically(argv[2], packed.dump(1) + "\n", &error)) {
    std::cerr << "configpack: " << argv[2] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
