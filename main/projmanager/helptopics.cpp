#include "main/projmanager/helptopics.h"

#include <utility>

namespace PMHelp {

QString ManagerTopic()
{
    return QStringLiteral("::/Projects/MProjects.html");
}

QString DocumentTopic(int nType, const QUuid& form)
{
    static const std::pair<int, const char*> byType[] = {
        {0, "::/Projects/DocE3.html"},
        {1, "::/Projects/DocMCS.html"},
        {2, "::/Projects/DocMCS.html"},
        {3, "::/Projects/DocMCS.html"},
        {4, "::/Projects/DocPosition.html"},
        {5, "::/Projects/DocLayingSurface.html"},
        {6, "::/Projects/DocListElement.html"},
        {7, "::/Projects/DocTablCommunication.html"},
        {8, "::/Projects/DocTablLinking.html"},
        {9, "::/Projects/DocTablGeneric.html"},
        {10, "::/Projects/DocListComponent.html"},
        {12, "::/Projects/DocOther.html"},
        {13, "::/Projects/DocSpecification.html"},
        {14, "::/Sorvik/EditorDocPLC/PLC_cycle.html"},
        {15, "::/Projects/DocTKRP.html"},
        {16, "::/Projects/DocTablTitles.html"},
        {18, "::/Sorvik/EditorDocPLC/PLC_DocListComponentPLC.html"},
        {20, "::/Sorvik/EditorDocPLC/PLC_DocSPM_PLC.html"},
        {22, "::/Sorvik/EditorDocPLC/PLC_DocTablMemoryPLC.html"},
        {26, "::/Sorvik/EditorDocPLC/PLC_DocProgWorkPLC.html"},
        {28, "::/Sorvik/EditorDocPLC/PLC_DocErrorData.html"},
        {29, "::/Sorvik/EditorDocPLC/PLC_DocAfterLookJournal.html"},
    };
    static const std::pair<const char*, const char*> byForm[] = {
        {"D38026C5-1F4E-4A0F-82BB-0F0DBEAD3A98", "::/Projects/DocListMetals.html"},
        {"9F135293-B546-4BC7-8E21-3D71D4762BEA", "::/Projects/DocSpecEquip.html"},
        {"2B703A23-5E4F-4232-A304-ECAC6E2FBD39", "::/Projects/DocSpecSheets.html"},
        {"AE4422D4-3EC2-498E-AFEF-9BD647178DD2", "::/Projects/DocTabExternal_1.html"},
        {"1D29A958-9E63-4E52-9D17-7B54EB6FC4CA", "::/Projects/DocTabExternal_2.html"},
        {"6D9977F3-CBDB-4FE5-8C92-BD32694F51D9", "::/Projects/DocTabConnectExternal_1.html"},
        {"D78F2116-CC73-4349-A826-3EC85D14C786", "::/Projects/DocTabConnectExternal_2.html"},
    };
    if (nType == 30) {
        for (const auto& [szForm, szTopic] : byForm)
            if (form == QUuid::fromString(QLatin1String(szForm)))
                return QString::fromLatin1(szTopic);
        return ManagerTopic();
    }
    for (const auto& [nCode, szTopic] : byType)
        if (nCode == nType)
            return QString::fromLatin1(szTopic);
    return ManagerTopic();
}

QString ModelErrorTopic()
{
    return QStringLiteral("::/Projects/TablError.html");
}

} // namespace PMHelp
