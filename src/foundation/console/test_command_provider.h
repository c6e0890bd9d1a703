/// Commands for trying the console out. Only the first has any effect.
#pragma once

#include <string>

#include "foundation/console/command_provider.h"

namespace dl {

class TestCommandProvider : public CommandProvider {
 public:
  /// Its entry in the `TypeRegistry`, made on first use.
  static const ClassInfo& Type() {
    static const ClassInfo& type =
        TypeRegistry::Add<TestCommandProvider, CommandProvider>()
            .Method<CommandAttribute>("hello_console", &TestCommandProvider::hello_console)
            .Method<CommandAttribute>("speed", &TestCommandProvider::speed)
            .Method<CommandAttribute>("set", &TestCommandProvider::set)
            .Method<CommandAttribute>("delete", &TestCommandProvider::delete_);
    return type;
  }

  void hello_console() { Println("Hello Console!"); }
  void speed(const std::string& /*arg*/) {}
  void set(const std::string& /*key*/, const std::string& /*value*/) {}
  void delete_(const std::string& /*key*/) {}
};

}  // namespace dl
