// What the options window does with its settings: Ok stores them in data.ini
// and tells the server about blocked private messages, Cancel reads the
// stored ones back into the boxes, and the frame-rate bar maps presses to the
// frame-rate setting (FPSLock).
#pragma once

namespace ov {

// The knob's left edge in twips for a frame-rate setting 1..8.
int RenderKnobLeft(int setting);

// The setting a press at x twips on the bar picks; 0 between the bands.
int FrameRateOfBarPress(double x);

// The setting a press at x twips on the knob itself picks; 0 unless x is
// exactly one of the knob places.
int FrameRateOfKnobPress(double x);

// Sets FPSLock and moves the knob to the setting's place (1..8).
void SetFrameRate(int setting);

// "reset default": setting 4.
void ResetFrameRate();

// Shows page 0 (General) or 1 (Graphics) and highlights its tab.
void ShowOptionsPage(int index);

// Ok: writes the nineteen settings, sends the blocked-PMs state, stops the
// music when it was turned off, and hides the window.
void OptionsOk();

// Cancel: reads every stored setting back into its control and the frame-rate
// setting, then hides the window. A stored value a control cannot hold is
// brought into the control's range; nothing is sent and the music is left alone.
void OptionsCancel();

} // namespace ov
