#pragma once

class BasicModalController;

/// The question the back key asks at the armed home screen: "okay" asks the platform to quit, "no" (or the
/// back key again) only closes the dialog.
class ExitDialog {
  public:
    ExitDialog() = delete;

    /// Opens it from the registry's "BasicModal" with the localised texts; null, with nothing shown, when
    /// there is no registry yet or no such template.
    static BasicModalController* Open();
};
