/*
 * Wraps AES in Base64 so that enciphered text stays printable, and scrambles names with a simple
 * XOR.
 */
#include "game/player/records/EncryptTools.h"

#include "engine/core/Cipher.h"

namespace game {

std::string EncryptTools::AESEncrypt(std::string_view text, std::string_view key) {
  return text.empty() ? "" : EncodeBase64(EncryptAes(text, key));
}

std::string EncryptTools::AESDecrypt(std::string_view base64, std::string_view key) {
  return base64.empty() ? "" : DecryptAes(DecodeBase64(base64), key);
}

std::string EncryptTools::EncrptyString(std::string_view input, std::string_view key) {
  std::string bytes(input);
  // The key repeats along the input. An empty key skips the loop, which also avoids a remainder by
  // zero.
  for (std::size_t index = 0; index < bytes.size() && !key.empty(); ++index) bytes[index] ^= key[index % key.size()];
  return ToUpper(EncodeUtf8(DecodeUtf8(input).substr(0, 1))) + Replace(EncodeBase64(bytes), "=", "");
}

}  // namespace game
