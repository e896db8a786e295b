/*
 * Makes P-256 keys and X.509 certificates with OpenSSL and writes them as PEM files for test
 * servers at 127.0.0.1. One function gives a self-signed certificate; the other makes an authority
 * first and then a server certificate signed by it. Failures travel as null or false down to a
 * single check, which throws after everything has been freed.
 */
#include "tests/fakes/FakeServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace fakes {
namespace {

// A certificate for `key` named `commonName`, signed by the issuer (itself when issuer is null), valid for an hour.
X509* makeCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey,
                      const std::vector<std::pair<int, const char*>>& extensions) {
  // The caller owns the result and must free it. A null key or any failed extension or signature
  // gives null.
  X509* cert = X509_new();
  bool ok = key && cert;
  if (ok) {
    // The version field counts from zero, so 2 means version 3, which extensions need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starting a minute back lets a clock that is slightly behind accept the certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This name belongs to the certificate: entries added go straight into it, and it must not be
    // freed.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // For a self-signed certificate the subject is copied as issuer, so it has to be filled in
    // first.
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : extensions) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
      ok = ok && extension && X509_add_ext(cert, extension, -1) == 1;
      // X509_add_ext stores a copy, so this one is freed either way; freeing null does nothing.
      X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers all fields set above.
    ok = ok && X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256()) > 0;
  }
  if (!ok) {
    X509_free(cert);
    return nullptr;
  }
  return cert;
}

bool writeCertificate(const std::string& file, X509* cert) {
  BIO* out = BIO_new_file(file.c_str(), "w");
  bool ok = out && cert && PEM_write_bio_X509(out, cert) == 1;
  BIO_free(out);
  return ok;
}

bool writeKey(const std::string& file, EVP_PKEY* key) {
  BIO* out = BIO_new_file(file.c_str(), "w");
  // No cipher and no password are given, so the key is written unencrypted.
  bool ok = out && key && PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  BIO_free(out);
  return ok;
}

}  // namespace

CertificateFiles writeSelfSignedCertificate(const std::string& folder) {
  CertificateFiles files{folder + "/cert.pem", folder + "/key.pem"};
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = makeCertificate(key, "127.0.0.1", 1, nullptr, nullptr,
                               {{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "critical,CA:TRUE"}});
  bool ok = writeCertificate(files.certFile, cert) && writeKey(files.keyFile, key);
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!ok) throw std::runtime_error("cannot make a test certificate");
  return files;
}

AuthorityFiles writeTestAuthority(const std::string& folder) {
  AuthorityFiles files{folder + "/authority.pem", {folder + "/server-cert.pem", folder + "/server-key.pem"}};
  EVP_PKEY* authorityKey = EVP_EC_gen("P-256");
  X509* authority =
      makeCertificate(authorityKey, "match3 test authority", 1, nullptr, nullptr,
                      {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign,cRLSign"}});
  EVP_PKEY* serverKey = EVP_EC_gen("P-256");
  // The serial differs from the authority's 1, since both come from the same issuer. If the
  // authority is null, writing it fails below and the function throws.
  X509* server = makeCertificate(serverKey, "127.0.0.1", 2, authority, authorityKey,
                                 {{NID_subject_alt_name, "IP:127.0.0.1"},
                                  {NID_basic_constraints, "critical,CA:FALSE"},
                                  {NID_ext_key_usage, "serverAuth"}});
  // The authority's key is not written, so nothing more can be signed with it after this call.
  bool ok = writeCertificate(files.caFile, authority) && writeCertificate(files.server.certFile, server) &&
            writeKey(files.server.keyFile, serverKey);
  X509_free(server);
  X509_free(authority);
  EVP_PKEY_free(serverKey);
  EVP_PKEY_free(authorityKey);
  if (!ok) throw std::runtime_error("cannot make a test authority");
  return files;
}

}  // namespace fakes
