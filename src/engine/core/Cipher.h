#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet, padded and on one line.
std::string EncodeBase64(std::string_view bytes);
/// Skips white space; throws on anything else that is not padded Base64.
std::string DecodeBase64(std::string_view text);

// AES-128 in ECB mode with PKCS#7 padding. Both throw unless the key has 16 bytes, and the second on bad padding.
std::string EncryptAes(std::string_view plainBytes, std::string_view key);
std::string DecryptAes(std::string_view cipherBytes, std::string_view key);

}  // namespace engine
