#pragma once

// Gives every line edit an accessible interface of the program's own, in
// place of Qt's. Qt 5.15's spins for good when a screen reader asks for the
// word at the end of the text (Orca does on Ctrl+Left), and it reports runs
// of text attributes of no length, by which Orca cuts the last character off
// the value it speaks. This one answers every text query at once, at and past
// the end of the text too, and reports one run that covers the text.
// Call before any line edit's interface is made, that is before the forms
// are loaded.
void installLineEditAccessible();
