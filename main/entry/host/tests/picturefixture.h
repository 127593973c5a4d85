#pragma once

// Tests that make pictures through invisible host documents: the temporary folder is the test's
// own, so that what a picture leaves behind is seen, and the documents made are counted.

#include "main/entry/host/hostpicture.h"
#include "main/entry/host/tests/hostfixture.h"
#include "platform/win/messagebox.h"

#include <QDir>
#include <QTemporaryDir>

class CHostPictureTest : public CHostAccessTest
{
protected:
    void SetUp() override
    {
        CHostAccessTest::SetUp();
        ResetTestLibrary();
        VXWin::CMessageBoxService::Clear();
        m_sOldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_temp.path().toUtf8());
        CTemporaryHostDocument::SetLifeHook([this](bool bLiving) { m_nMade += bLiving ? 1 : 0; });
    }
    void TearDown() override
    {
        CTemporaryHostDocument::SetLifeHook({});
        qputenv("TMPDIR", m_sOldTemp);
        VXWin::CMessageBoxService::Clear();
        CHostAccessTest::TearDown();
    }
    QStringList TempEntries() const
    {
        return QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_temp;
    QByteArray m_sOldTemp;
    // Invisible host documents made since the test began.
    int m_nMade = 0;
};
