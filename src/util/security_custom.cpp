#include "util/security_custom.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <climits>
#include <memory>
#include <stdexcept>

#include "runtime/settings.h"

namespace Quill::SecurityCustom {

namespace {

constexpr int keyBits = 256, blockBits = 128, iterations = 1000;

enum Direction : int { decrypt, encrypt };

void require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

QByteArray runCipher(const QByteArray& text, std::string_view password, Direction direction) {
    Bytes key, iv;
    GenerateKeyFromPassword(password, keyBits, key, blockBits, iv);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const Bytes input(text.begin(), text.end());
    Bytes output(input.size() + blockBits / CHAR_BIT);
    int body = 0, tail = 0;
    require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), direction) &&
                EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(context.get(), output.data() + body, &tail),
            "The text is damaged or the password is wrong");
    return {reinterpret_cast<const char*>(output.data()), body + tail};
}

QByteArray bytesOf(std::string_view text) {
    return {text.data(), std::ssize(text)};
}

}  // namespace

std::string defaultPassword() {
    return Settings::text("cipher.password");
}

std::string EncryptString(std::string_view sourceString, std::string_view password) {
    return runCipher(bytesOf(sourceString), password, encrypt).toBase64().toStdString();
}

std::string DecryptString(std::string_view sourceString, std::string_view password) {
    const auto decoded = QByteArray::fromBase64Encoding(bytesOf(sourceString), QByteArray::AbortOnBase64DecodingErrors);
    require(static_cast<bool>(decoded), "The text is not Base64");
    return runCipher(*decoded, password, decrypt).toStdString();
}

void GenerateKeyFromPassword(std::string_view password, int keySize, Bytes& key, int blockSize, Bytes& iv) {
    const std::string phrase = Settings::text("cipher.salt");
    const Bytes salt(phrase.begin(), phrase.end());
    Bytes derived(keySize / CHAR_BIT + blockSize / CHAR_BIT);
    require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                   static_cast<int>(salt.size()), iterations, static_cast<int>(derived.size()),
                                   derived.data()),
            "No key could be derived");
    const auto split = derived.begin() + keySize / CHAR_BIT;
    key.assign(derived.begin(), split);
    iv.assign(split, derived.end());
}

}  // namespace Quill::SecurityCustom
