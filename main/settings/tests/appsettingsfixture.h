#pragma once

#include "main/settings/regappsettings.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <optional>

// Each test works on its own key path so that values written by one never reach another.
class CAppSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_sKeyPath = QStringLiteral("Test\\%1").arg(QString::fromLatin1(pInfo->name()));
        m_app.SetRegistryKey(m_sKeyPath);
        CRegAppSettings::SetCurrent(&m_app);
    }
    void TearDown() override { CRegAppSettings::SetCurrent(nullptr); }

    // The library's key of a settings section; made when bCreate.
    std::optional<VXWin::CRegKey> SectionKey(const QString& sSection, bool bCreate = false) const
    {
        const QString sPath = QStringLiteral("software\\%1\\VX\\%2").arg(m_sKeyPath, sSection);
        return bCreate ? VXWin::CRegKey::Create(VXWin::ERegHive::CurrentUser, sPath)
                       : VXWin::CRegKey::Open(VXWin::ERegHive::CurrentUser, sPath);
    }

    QString m_sKeyPath;
    CRegAppSettings m_app{QStringLiteral("VX")};
};
