/// An HTTP request as the server sees it, and its response.
#pragma once

#include <map>
#include <string>

namespace dl::server {

struct Request {
  /// Empty when the form lacks it.
  std::string Field(const std::string& name) const {
    const auto field = form.find(name);
    return field == form.end() ? std::string() : field->second;
  }

  bool isCommand = false;  ///< Commands are posted; anything else asks for a file.
  std::string path;        ///< "/guest/login/", "/s1/battle/start", "/files/RemoteConf_1.json"
  std::string netid;       ///< The client's number for the request, which a resend repeats.
  std::map<std::string, std::string> form;
};

struct Response {
  static constexpr int kCutOff = 0;  ///< Not a status: the connection breaks before the body.

  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

}  // namespace dl::server
