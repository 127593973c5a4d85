#pragma once

// A profile kept in the registry layer under a key of the test's own, as a program keeps its
// profile in its registry key.

#include "libs/shared/profile.h"
#include "platform/win/registry.h"

#include <QUuid>

class CRegistryProfile : public VX_Shared::IProfile
{
public:
    CRegistryProfile()
        : m_sKey(QStringLiteral("Software\\VoltrixTests\\") +
                 QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        VX_Shared::SetProfile(this);
    }
    ~CRegistryProfile() override
    {
        VX_Shared::SetProfile(nullptr);
        VXWin::CRegKey::DeleteKey(VXWin::ERegHive::CurrentUser, m_sKey);
    }

    std::optional<QByteArray> GetProfileBinary(const QString& sSection,
                                               const QString& sEntry) override
    {
        const auto key = Section(sSection);
        return key ? key->ReadBinary(sEntry) : std::nullopt;
    }
    bool WriteProfileBinary(const QString& sSection, const QString& sEntry,
                            const QByteArray& data) override
    {
        auto key = Section(sSection);
        return key && key->WriteBinary(sEntry, data);
    }
    std::int32_t GetProfileInt(const QString& sSection, const QString& sEntry,
                               std::int32_t nDefault) override
    {
        const auto key = Section(sSection);
        const auto nValue = key ? key->ReadDword(sEntry) : std::nullopt;
        return nValue ? static_cast<std::int32_t>(*nValue) : nDefault;
    }
    bool WriteProfileInt(const QString& sSection, const QString& sEntry,
                         std::int32_t nValue) override
    {
        auto key = Section(sSection);
        return key && key->WriteDword(sEntry, static_cast<std::uint32_t>(nValue));
    }
    QString GetProfileString(const QString& sSection, const QString& sEntry,
                             const QString& sDefault) override
    {
        const auto key = Section(sSection);
        return key ? key->ReadString(sEntry).value_or(sDefault) : sDefault;
    }
    bool WriteProfileString(const QString& sSection, const QString& sEntry,
                            const QString& sValue) override
    {
        auto key = Section(sSection);
        return key && key->WriteString(sEntry, sValue);
    }

private:
    std::optional<VXWin::CRegKey> Section(const QString& sSection) const
    {
        return VXWin::CRegKey::Create(VXWin::ERegHive::CurrentUser, m_sKey + '\\' + sSection);
    }

    QString m_sKey;
};
