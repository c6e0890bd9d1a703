/// What the game asks of the second ad provider, which loads its rewarded videos by itself.
#pragma once

#include <functional>
#include <string>

namespace dl {

enum class ShowOutcome { Failed, Skipped, Finished };

class SecondAdProvider {
 public:
  virtual ~SecondAdProvider() = default;

  virtual void Initialise(const std::string& gameId, bool testMode) = 0;
  virtual bool HasAdReady() const = 0;
  /// `report` is called once, on the main thread, when the show is over.
  virtual void Show(std::function<void(ShowOutcome)> report) = 0;
};

}  // namespace dl
