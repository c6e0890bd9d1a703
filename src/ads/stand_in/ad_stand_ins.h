/// The ad providers of a desktop build. They need no network and show a sample of our own, but
/// report as real ones do: a frame or more later.
#pragma once

namespace dl::AdStandIns {

void Install();

/// The banner is the first provider's, and can be troubled apart from its videos.
enum class Source { First, Second, Third, Banner };
enum class Trouble { None, NoAd, FailsToLoad, FailsToShow };

/// For tests. It lasts until it is changed; ads that are loaded already stay loaded.
void SetTrouble(Source source, Trouble trouble);
Trouble TroubleOf(Source source);

}  // namespace dl::AdStandIns
