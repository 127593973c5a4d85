#include "main/wizards/selectugorules.h"

#include "main/settings/settingstable.h"
#include "main/symbols/ugoe3description.h"

namespace {

constexpr int kRotationSetting = 11;
constexpr int kKeepOpenSetting = 12;

} // namespace

namespace SelectUGO {

const QStringList& RotationTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (int nMirror = 0; nMirror < 2; ++nMirror)
            for (int nStep = 0; nStep < 8; ++nStep)
                list << (nMirror ? QStringLiteral("%1° зеркально") : QStringLiteral("%1°"))
                            .arg(nStep * 45);
        return list;
    }();
    return texts;
}

std::vector<std::int32_t> AllowedRotations(const CUGOE3Description* pDescription)
{
    std::vector<std::int32_t> rows;
    for (std::int32_t nRow = 0; nRow < kRotationCount; ++nRow)
        if (!pDescription || pDescription->m_Orientations[std::size_t(nRow)])
            rows.push_back(nRow);
    return rows;
}

std::int32_t RotationOfText(const QString& sText)
{
    return std::int32_t(RotationTexts().indexOf(sText));
}

void ReadSettings(SSelectUGOValues& values)
{
    values.nRotation = GetSetting(kRotationSetting);
    if (values.nRotation < 0 || values.nRotation >= kRotationCount)
        values.nRotation = 0;
    values.bKeepOpen = GetSetting(kKeepOpenSetting) != 0;
}

void WriteSettings(const SSelectUGOValues& values)
{
    WriteSetting(kRotationSetting, values.nRotation);
    WriteSetting(kKeepOpenSetting, values.bKeepOpen ? 1 : 0);
}

} // namespace SelectUGO
