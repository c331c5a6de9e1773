#pragma once
// The Food Measurement Guide's conversion engine: the window's conversion
// state and every handler's steps, driving a plain description of what the
// window shows (MeasurementScreen). The window copies what the user types
// into it, runs a handler, and shows the screen again. No widgets here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "food_guides/measurement_conversions.h"

namespace food_guides {

inline constexpr const char* kSingleEntryLabel = "Conversion Amount:";
inline constexpr const char* kMultipleEntryLabel = "Beginning Entry:";
inline constexpr const char* kEnterHint =
    "After entering data, select action desired\rfrom displayed option buttons.";
inline constexpr const char* kEnterHintTitle = "Input Information";
inline constexpr int kTypedLimit = 10;      // typed characters of the amount boxes
inline constexpr int kFormattedLimit = 18;  // of the amount box once it shows a formatted amount
inline constexpr int kNoConversion = 99;    // SelectedConversion while none is selected

// What the window shows, control by control.
struct MeasurementScreen {
  std::string Text1;                 // amount box
  int Text1Limit = kTypedLimit;
  std::string Text2;                 // ending amount box
  bool Text2Visible = false;
  std::string Label1 = kSingleEntryLabel;
  std::string Label2;                // the amount's unit
  bool Label2Visible = true;
  std::string Label3;                // the result's unit
  bool Label3Visible = false;
  bool Label3BesideResult = false;   // moved 70 twips right of the result box
  bool Label4Visible = false;        // "Ending Amount:"
  std::string Panel3D1;              // result box caption
  bool Panel3D1Visible = false;
  bool Panel3D2Visible = false;      // range panel
  std::vector<std::array<std::string, 2>> Grid1{{}, {}};  // range table, heading row 0
  int gridVersion = 0;               // counts the refills of Grid1
  int selectedButton = -1;           // the Option3D1 index shown selected; -1 none
  bool mOS = true, mODo = false;     // entry mode checks
  std::array<bool, 6> rounding{false, false, false, false, true, false};  // by mode 1..5
  bool focusAmountBox = false;       // a handler asks for the focus in the amount box
};

class MeasurementGuide {
 public:
  MeasurementScreen screen;
  // ShowBusyPointer / ShowDefaultPointer around the range table.
  std::function<void(bool busy)> busyPointer;

  // ---- conversion state -------------------------------------------------------
  double ConversionAmount = 0;
  double ConversionResult = 0;
  std::string FromUnitText, ToUnitText;
  int16_t SelectedConversion = 0;
  int16_t AmountBoxEntered = 0;
  int16_t RoundingMode = 0;
  int16_t EntryMode = 0;  // 0 Single Entry, 1 Multiple Entry
  int16_t ExitFocusFlag = 0;
  double RangeStart = 0, RangeEnd = 0, RangeAmount = 0;
  int16_t RangeRow = 0;

  // ---- procedures ---------------------------------------------------------------
  // The rows of the buttons 0 to 43; those above are ConvertAmountMore's.
  void ConvertAmount(int index);
  void ConvertAmountMore(int index);
  void RoundResult();
  void RunConversion(int index);
  void ResetConversion();
  void UncheckRounding();

  // ---- handlers ---------------------------------------------------------------------
  void Option3D1_Click(int index);
  void mORNo_Click() { chooseRounding(kNoRounding); }
  void mORNum_Click() { chooseRounding(kWholeNumber); }
  void mORTen_Click() { chooseRounding(kTenths); }
  void mORHun_Click() { chooseRounding(kHundredths); }
  void mORThou_Click() { chooseRounding(kThousandths); }
  void mOS_Click();
  void mODo_Click();
  void Text1_GotFocus() { amountBoxEntered(); }
  void Text2_GotFocus() { amountBoxEntered(); }
  // True when the Enter hint is to be shown.
  bool Text1_KeyDown(int keyCode) const;
  void Command2_GotFocus() { ExitFocusFlag = 0; }
  void Command2_LostFocus() { ExitFocusFlag = 1; }
  void Command1_Click() { screen.Panel3D2Visible = false; }

  // The window's load, activation and unload steps of the engine. Activation
  // also puts the screen in the state the reset leaves the engine in.
  void Load();
  void Activate();
  void Unload() { ResetConversion(); }

 private:
  void chooseRounding(int mode);
  void amountBoxEntered();
  // The result and unit texts by `row`; nothing without one.
  void convertBy(const ConversionRow* row);
  void FillRange(int index);
  std::string rangeText(double value) const;
  bool temperature(int index) const { return index == 18 || index == 19; }
};

}  // namespace food_guides
