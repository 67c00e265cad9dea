#pragma once

// From the first call on, the page holds a mirror of the program's windows for screen readers,
// which Qt for the browser gives nothing: each showing window as a group (a dialog as a modal
// dialog), and in it each control by its accessible role, name, description, value and state:
// labels and pictures as text, the text box as a text field, option buttons and command
// buttons as such. The mirror follows what the toolkit tells accessibility of, and acts on the
// windows: a button pressed there presses the program's, text typed into its field goes into
// the text box.
void keepAccessibleMirror();
