/// The layouts of a dialog, and the two answers.
#pragma once

namespace dl {

enum class DialogStyle {
  DS_ConfirmOnly,    ///< One button. The back key confirms.
  DS_ConfirmCancel,  ///< Two buttons. The back key cancels.
  DS_CancelConfirm,  ///< Two buttons. The back key does nothing.
};

inline constexpr char kDialogOk[] = "ok";
inline constexpr char kDialogCancel[] = "cancel";

}  // namespace dl
