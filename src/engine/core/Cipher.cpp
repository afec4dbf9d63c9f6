/*
 * Wraps OpenSSL's Base64 and AES calls so that they take and return strings and throw on bad
 * input. Both AES directions share `RunAes`; the Base64 functions add the checks and trimming that
 * the block calls leave to their caller.
 */
#include "engine/core/Cipher.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr std::size_t kAesBlock = 16;
// The values are those that `EVP_CipherInit_ex` takes for its direction.
enum Direction { kDecrypt, kEncrypt };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RunAes(Direction direction, std::string_view input, std::string_view key) {
  if (key.size() != kAesBlock) Fail("An AES key must have 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes of input give 32, and empty input gives 16.
  std::string output(input.size() + kAesBlock, '\0');
  int body = 0, tail = 0;
  const bool isDone =
      context && EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr, direction) == 1 &&
      EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail) == 1;
  if (!isDone) Fail("The cipher text is damaged, or the key is wrong");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Four digits for each three bytes begun, and one more for the zero that OpenSSL writes at the
  // end: 4 bytes need 9, and the text is then cut to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char digit) { return std::isspace(digit) != 0; });
  // Without any "=", `find` gives `npos`, which the limit turns into a padding of 0.
  const std::size_t paddingStart = std::min(digits.find('='), digits.size());
  const std::size_t padding = digits.size() - paddingStart;
  const bool isWellPadded = padding <= 2 && digits.find_first_not_of('=', paddingStart) == std::string::npos;

  std::string bytes(digits.size(), '\0');
  const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(digits), static_cast<int>(digits.size()));
  // OpenSSL returns -1 for a bad digit and may trim the ends of the text, so only the full length
  // proves that all of it was read.
  if (!isWellPadded || digits.size() % 4 != 0 || length != static_cast<int>(digits.size() / 4 * 3)) {
    Fail("The text is not Base64");
  }
  // OpenSSL counts padding as zero bytes: "TWE=" gives 3, of which 2 are real.
  bytes.resize(length - padding);
  return bytes;
}

std::string EncryptAes(std::string_view plainBytes, std::string_view key) { return RunAes(kEncrypt, plainBytes, key); }

std::string DecryptAes(std::string_view cipherBytes, std::string_view key) {
  return RunAes(kDecrypt, cipherBytes, key);
}

}  // namespace engine
