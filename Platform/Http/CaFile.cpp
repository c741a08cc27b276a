/*
 * Checks a certificate file in stages, from cheap file system queries to reading it whole and
 * parsing it as PEM, and returns the first problem met as text.
 */
#include "Platform/Http/CaFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace Platform::Http {
namespace {

// Caps what is read into memory, and keeps the size within the int that BIO_new_mem_buf takes.
constexpr std::uintmax_t MaxBytes = 16u * 1024u * 1024u;

struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free(bio); }
};

// Frees each entry as well as the stack that holds them.
struct InfoStackDeleter {
    void operator()(STACK_OF(X509_INFO) * infos) const { sk_X509_INFO_pop_free(infos, X509_INFO_free); }
};

} // namespace

std::optional<std::string> FindCaFileProblem(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return path + " does not exist";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return path + " is not a regular file";
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > MaxBytes) {
        return path + (error ? " cannot be read" : " is over 16 MiB");
    }
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        return path + " cannot be read: " + std::strerror(errno);
    }
    // The BIO reads straight from text without copying it, so text must stay alive and unchanged
    // while the BIO is in use.
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    if (!bio) {
        return path + " cannot be read";
    }
    // The reader OpenSSL's own loading of a CA file uses: certificates and revocation lists.
    std::unique_ptr<STACK_OF(X509_INFO), InfoStackDeleter> infos(
        PEM_X509_INFO_read_bio(bio.get(), nullptr, nullptr, nullptr));
    // Parsing can leave entries in this thread's OpenSSL error queue, where a later, unrelated
    // call could mistake them for its own.
    ERR_clear_error();
    int certificates = 0;
    // A failed parse leaves infos null and the count at 0. Entries without a certificate are
    // passed over, so a file of revocation lists alone is refused.
    for (int i = 0; infos && i < sk_X509_INFO_num(infos.get()); ++i) {
        if (sk_X509_INFO_value(infos.get(), i)->x509 != nullptr) {
            ++certificates;
        }
    }
    if (certificates == 0) {
        return path + " holds no PEM certificate";
    }
    return std::nullopt;
}

} // namespace Platform::Http
