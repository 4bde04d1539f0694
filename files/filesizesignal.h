#pragma once

// Makes a write past the file-size limit (a shell's `ulimit -f`) fail with EFBIG ("File too
// large"), to be told like any failed write, instead of ending the program with SIGXFSZ.
// The signal is caught by a handler that does nothing rather than ignored: an ignored signal
// stays ignored across exec, a caught one is reset to its default, so every program this
// one starts (a converter, the desktop's viewer and what it starts) begins as usual.
// Called once at the start of main.
void catchFileSizeSignal();
