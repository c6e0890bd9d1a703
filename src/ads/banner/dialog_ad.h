/// Gives the dialogs that ask for a banner the one from the banner service.
#pragma once

namespace dl::DialogAd {

void Init();

}  // namespace dl::DialogAd
