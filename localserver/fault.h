/// Something that the server can be made to do wrong.
#pragma once

#include <string>
#include <utility>

namespace dl::server {

struct Fault {
  enum class Kind { Refuse, Drop, Stall, Garble, Pretend };

  /// The request is not applied. A command gets the error code, a file the HTTP status 503.
  static Fault Refuse(std::string code) { return {Kind::Refuse, std::move(code)}; }

  /// The request is applied but its reply is lost: a command's body is empty, and a file's
  /// connection breaks.
  static Fault Drop() { return {Kind::Drop}; }

  /// The request is held, unapplied. Released, it is answered as usual; once the client has given
  /// up on it by the game's clock, it is thrown away.
  static Fault Stall() { return {Kind::Stall}; }

  /// The request is not applied, and its body is a web page, as from a hotspot that wants a login.
  static Fault Garble() { return {Kind::Garble}; }

  /// The command is not applied, and succeeds with this JSON as its payload.
  static Fault Pretend(std::string json) {
    return {.kind = Kind::Pretend, .json = std::move(json)};
  }

  Kind kind = Kind::Refuse;
  std::string code;
  std::string json;
};

}  // namespace dl::server
