#pragma once

// State of the command switch that starts, cancels and restarts interactive library commands.
// Everything runs on the host's UI thread; the switch re-enters itself, so no lock guards it.

extern int g_nRunningCommand;  // library command in progress (0: none)
extern bool g_bRestartPending; // a handler has ended; read by the next library call
extern bool g_bStopOnRepost;   // the ended command does not run again
extern bool g_bReposted;       // the restart branch re-posted the same command
extern int g_nRepostedCommand; // the command the restart branch re-posted
extern int g_nPlacementDepth;  // above 0 while a creating command runs
extern bool g_bFirstCall;      // the next library call runs the one-time clean-up

// Ends a handler: set g_bRestartPending and g_bStopOnRepost first.
void RestartRunningCommand();
