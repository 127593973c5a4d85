#pragma once

// The autosave lock and the host main-window subclass, as the frame calls them. Defined beside
// the autosave and the subclass.

class CSubclassDraxonWindow;

class CAutoSave
{
public:
    static void Lock();
    static void Unlock();
    static void KillTimer();
};

// The single subclass object of the host's main window, created on first call.
CSubclassDraxonWindow* GetMainWindowSubclass();
bool AttachMainWindowSubclass(CSubclassDraxonWindow* pSubclass);
bool DetachMainWindowSubclass(CSubclassDraxonWindow* pSubclass);
void DestroyMainWindowSubclass();
