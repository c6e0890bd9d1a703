/// What the game may know about the machine it runs on.
#pragma once

#include <functional>
#include <string>

namespace dl::Device {

/// 32 hexadecimal digits, the same on every run. It does not reveal the system's own machine id.
const std::string& UniqueIdentifier();

/// The maker and the product, separated by a blank.
const std::string& Model();

struct AdvertisingIdentifier {
  std::string id;
  bool trackingEnabled = false;
  std::string error;
};

/// A desktop answers at once, with an id that only this game has and with tracking switched off.
void RequestAdvertisingIdentifier(const std::function<void(const AdvertisingIdentifier&)>& answer);

}  // namespace dl::Device
