#pragma once

// What the sheets need of the project manager window while it exists: its hidden mode (sheets
// open their documents invisible, save and close them at once and save the export copy), the
// visible-documents indicator, a file that replaces a sheet's working file once, and the prompt
// shown before a sheet is opened. The window sets these; without it they keep their defaults.

#include <QString>

#include <cstdint>

struct CProjectManagerState
{
    static CProjectManagerState& Instance();

    bool m_bExists = false;
    std::int16_t m_nHiddenMode = 0;
    std::int32_t m_nVisibleDocuments = 1;
    QString m_sReplacementFile;
    bool m_bPromptBeforeOpen = false;
    // Set when a sheet's document is about to open outside an export: the first document the
    // host then reports as opened gets the library's sinks.
    bool m_bAttachPending = false;

    bool IsHidden() const { return m_bExists && m_nHiddenMode != 0; }
    // Before a sheet asks the host to open its document.
    void MarkAttachPending()
    {
        if (m_bExists)
            m_bAttachPending = !IsHidden();
    }
    // Sets the visible-documents indicator before a document is opened or created.
    void UpdateVisibleDocuments()
    {
        if (m_bExists)
            m_nVisibleDocuments = m_nHiddenMode == 0 ? 1 : 0;
    }
};
