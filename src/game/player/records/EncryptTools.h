#pragma once

#include "game/Game.h"

namespace game {

/// The cipher of save files and server messages, and the scrambling of file names.
struct EncryptTools {
  /// Base64 of the enciphered text; the empty text stays empty.
  static std::string AESEncrypt(std::string_view text, std::string_view key);
  /// Throws on bad Base64, bad padding or a wrong key.
  static std::string AESDecrypt(std::string_view base64, std::string_view key);
  /// The input's initial in upper case, then the unpadded Base64 of the input XOR the key. It may hold a "/".
  static std::string EncrptyString(std::string_view input, std::string_view key);
};

}  // namespace game
