#pragma once

// From the first call on, a tap on a text box (a touch, not the mouse) brings up the phone's
// keyboard: a hidden text field on the page takes the browser's focus and hands what is typed
// into it, also through an input method, to the text box, which it mirrors. The keys that are
// no text (Tab, Enter, Backspace, the arrows) go on to the program as from the canvas, so the
// focus moves as ever; once it leaves the text box, the canvas takes the browser's focus back.
void keepTextEntry();
