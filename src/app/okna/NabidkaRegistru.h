#pragma once

class TData;

// On the first start of a program whose register has neither disciplines nor categories,
// offers once to fill the standard register (StandardniRegistr). Remembered in the
// placement store whether answered Yes or No; a register that has anything is never
// touched. Engine errors are shown.
void NabidniStandardniRegistr(TData& data);
