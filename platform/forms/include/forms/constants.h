#pragma once
// The toolkit's named numbers as the business code writes them.
#include <cstdint>

namespace forms {

// Show
inline constexpr int16_t vbModeless = 0;
inline constexpr int16_t vbModal = 1;

// QueryUnload's UnloadMode
inline constexpr int16_t vbFormControlMenu = 0;  // the user closed the window
inline constexpr int16_t vbFormCode = 1;         // the Unload statement
inline constexpr int16_t vbAppWindows = 2;
inline constexpr int16_t vbAppTaskManager = 3;
inline constexpr int16_t vbFormMDIForm = 4;
inline constexpr int16_t vbFormOwner = 5;

// MsgBox buttons, icons and default button
inline constexpr int32_t vbOKOnly = 0;
inline constexpr int32_t vbOKCancel = 1;
inline constexpr int32_t vbAbortRetryIgnore = 2;
inline constexpr int32_t vbYesNoCancel = 3;
inline constexpr int32_t vbYesNo = 4;
inline constexpr int32_t vbRetryCancel = 5;
inline constexpr int32_t vbCritical = 16;
inline constexpr int32_t vbQuestion = 32;
inline constexpr int32_t vbExclamation = 48;
inline constexpr int32_t vbInformation = 64;
inline constexpr int32_t vbDefaultButton1 = 0;
inline constexpr int32_t vbDefaultButton2 = 256;
inline constexpr int32_t vbDefaultButton3 = 512;
inline constexpr int32_t vbApplicationModal = 0;
inline constexpr int32_t vbSystemModal = 4096;

// MsgBox answers
inline constexpr int16_t vbOK = 1;
inline constexpr int16_t vbCancel = 2;
inline constexpr int16_t vbAbort = 3;
inline constexpr int16_t vbRetry = 4;
inline constexpr int16_t vbIgnore = 5;
inline constexpr int16_t vbYes = 6;
inline constexpr int16_t vbNo = 7;

// Key codes
inline constexpr int16_t vbKeyBack = 8;
inline constexpr int16_t vbKeyTab = 9;
inline constexpr int16_t vbKeyReturn = 13;
inline constexpr int16_t vbKeyShift = 16;
inline constexpr int16_t vbKeyControl = 17;
inline constexpr int16_t vbKeyEscape = 27;
inline constexpr int16_t vbKeySpace = 32;
inline constexpr int16_t vbKeyPageUp = 33;
inline constexpr int16_t vbKeyPageDown = 34;
inline constexpr int16_t vbKeyEnd = 35;
inline constexpr int16_t vbKeyHome = 36;
inline constexpr int16_t vbKeyLeft = 37;
inline constexpr int16_t vbKeyUp = 38;
inline constexpr int16_t vbKeyRight = 39;
inline constexpr int16_t vbKeyDown = 40;
inline constexpr int16_t vbKeyInsert = 45;
inline constexpr int16_t vbKeyDelete = 46;
inline constexpr int16_t vbKeyAdd = 107;       // keypad plus
inline constexpr int16_t vbKeySubtract = 109;  // keypad minus
inline constexpr int16_t vbKeyF1 = 112;
inline constexpr int16_t vbKeyF2 = 113;
inline constexpr int16_t vbKeyF3 = 114;
inline constexpr int16_t vbKeyF4 = 115;
inline constexpr int16_t vbKeyF5 = 116;
inline constexpr int16_t vbKeyF6 = 117;
inline constexpr int16_t vbKeyF7 = 118;
inline constexpr int16_t vbKeyF8 = 119;
inline constexpr int16_t vbKeyF9 = 120;
inline constexpr int16_t vbKeyF10 = 121;
inline constexpr int16_t vbKeyF11 = 122;
inline constexpr int16_t vbKeyF12 = 123;

// Shift argument of the key and mouse events
inline constexpr int16_t vbShiftMask = 1;
inline constexpr int16_t vbCtrlMask = 2;
inline constexpr int16_t vbAltMask = 4;

// Mouse buttons
inline constexpr int16_t vbLeftButton = 1;
inline constexpr int16_t vbRightButton = 2;

// Mouse pointers
inline constexpr int16_t vbDefault = 0;
inline constexpr int16_t vbArrow = 1;
inline constexpr int16_t vbHourglass = 11;

// Check box values
inline constexpr int16_t vbUnchecked = 0;
inline constexpr int16_t vbChecked = 1;
inline constexpr int16_t vbGrayed = 2;

// Alignment
inline constexpr int16_t vbLeftJustify = 0;
inline constexpr int16_t vbRightJustify = 1;
inline constexpr int16_t vbCenter = 2;

// A few system colours (stored as the negative numbers they are)
inline constexpr int32_t vbButtonFace = static_cast<int32_t>(0x8000000Fu);
inline constexpr int32_t vbHighlight = static_cast<int32_t>(0x8000000Du);
inline constexpr int32_t vbWindowText = static_cast<int32_t>(0x80000008u);
inline constexpr int32_t vbWindowBackground = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t vbActiveTitleBar = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t vbButtonText = static_cast<int32_t>(0x80000012u);

// Run-time error numbers raised by this layer.
namespace err {
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t PropertyReadOnly = 383;
inline constexpr int32_t ElementMissing = 340;      // control array element does not exist
inline constexpr int32_t ElementExists = 360;       // object already loaded
inline constexpr int32_t CannotUnloadDesign = 362;  // controls created at design time
inline constexpr int32_t AlreadyShown = 400;        // form already displayed; can't show modally
inline constexpr int32_t NoSuchMember = 438;        // object doesn't support this property or method
inline constexpr int32_t NoSuchWindow = 32001;      // no window class registered under that name
inline constexpr int32_t ModalLeftOpen = 32002;     // a modal window nobody closed
}  // namespace err

}  // namespace forms
