#pragma once

// Connection-diagram symbols of the project's container on sheets of a connection diagram (kind
// 1), a wiring diagram (2) and a general diagram (3), the first sheet shown in a document of the
// real host and active. The apparatus A1, A2 and A3 share a description whose connection image
// shows clamp 1 as "1" and clamp 2 as "2"; wires join them through the project's wire container.

#include "main/entry/host/tests/hosttesting.h"
#include "main/items/appdescription.h"
#include "main/items/partdescription.h"
#include "main/items/ugoe4container.h"
#include "main/items/ugoinappdescription.h"
#include "main/nets/pu.h"
#include "main/nets/tests/netsfixture.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/settings/gdsettings.h"
#include "main/symbols/tests/symbolfixture.h"
#include "main/symbols/ue3dcontainer.h"
#include "platform/draxon/idocument.h"

// Points compared and printed by their coordinates.
inline std::pair<double, double> XY(const CDPoint& p)
{
    return {p.x, p.y};
}

inline const QUuid kConnectionSymbolGuid =
    QUuid::fromString(QStringLiteral("{1c2d3e4f-0000-4000-8000-00000000e4e4}"));

// Clamps 1 at (0, 0) and 2 at (10, 0), their names and address links above and below them, the
// designation centred above the symbol.
inline void BuildConnectionDescription(CUGOE3Description& description)
{
    description.SetGUID(kConnectionSymbolGuid);
    description.SetName(QStringLiteral("Реле"));
    auto pSegment = std::make_unique<CLineSegObject>();
    pSegment->m_points = {CDPoint(0, 0), CDPoint(10, 0)};
    description.m_Graphics.AddObject(std::move(pSegment));
    AddDescriptionField(description, QStringLiteral("З1"), QStringLiteral("Номер зажима"), 1,
                        CDPoint(0, 2));
    AddDescriptionField(description, QStringLiteral("З2"), QStringLiteral("Номер зажима"), 2,
                        CDPoint(10, 2));
    AddDescriptionField(description, QStringLiteral("АС1"), QStringLiteral("Адресная ссылка"), 1,
                        CDPoint(0, -3));
    AddDescriptionField(description, QStringLiteral("АС2"), QStringLiteral("Адресная ссылка"), 2,
                        CDPoint(10, -3));
    AddDescriptionField(description, QStringLiteral("БЦО"), QStringLiteral("БЦО аппарата"), 0,
                        CDPoint(5, 5));
    description.AddClampPoint(0, 0, 1);
    description.AddClampPoint(10, 0, 2);
}

class ConnectionSymbolFixture : public NetsFixture
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        for (int nKind : {1, 2, 3}) {
            CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(nKind);
            m_sheets.push_back(
                dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 1"))));
        }
        m_pSheet = m_sheets.front();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);

        CUGOE3Description description;
        BuildConnectionDescription(description);
        // The fixture keeps a use, so the cache keeps the description between symbols.
        m_project.GetUE4DContainer().Add(description)->AddUse();
        CAppDescription* pApparatusDescription = m_pA1->GetDescription();
        const CPartDescription& part = pApparatusDescription->GetParts().front();
        CUGOInAppDescription& image = pApparatusDescription->AddImage(2);
        image.SetID(QUuid::createUuid());
        image.m_symbol = kConnectionSymbolGuid;
        image.m_ClampReferences = {{1, "1", part.GetClampGUID("1")},
                                   {2, "2", part.GetClampGUID("2")}};
        m_pA3 = &AddApparatus(m_project, 3, QStringLiteral("A3"));
    }
    void TearDown() override
    {
        // Document settings outlive the project: the defaults go back.
        for (CGraphSheet* pSheet : m_sheets)
            if (pSheet)
                for (const auto& [nID, nDefault] :
                     {std::pair{16, 0}, std::pair{18, 1}, std::pair{49, 1}})
                    SetDocumentSetting(pSheet, nID, nDefault);
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CUGOE4Container& Symbols() { return m_project.GetUGOE4Container(); }

    // A symbol of the apparatus on the sheet (the first one by default), drawn when the sheet is
    // the host's.
    CUGOE4* AddSymbol(std::uint32_t nID, CApparatus* pApparatus, const CDPoint& at,
                      CGraphSheet* pSheet = nullptr)
    {
        pSheet = pSheet ? pSheet : m_pSheet;
        CUGOE4* pSymbol = Symbols().Add(CUGOE4(nID, pSheet, at, &Symbols()));
        pSymbol->SetDescription(m_project.GetUE4DContainer().Find(kConnectionSymbolGuid));
        pSymbol->SetApparatus(pApparatus);
        if (pSheet == m_pSheet)
            pSymbol->Draw(m_pDoc, true);
        return pSymbol;
    }

    // Takes the symbols out of the container, leaving their apparatus.
    void RemoveAll()
    {
        while (!Symbols().IsEmpty())
            Symbols().Erase(Symbols().begin());
    }

    // A net of the marking (none for an empty one), optionally of a functional circuit.
    CPU* AddNet(const QString& sMarking, const QString& sCircuit = QString())
    {
        CPU* pNet = m_project.GetPUContainer().AddPU();
        if (!sMarking.isEmpty())
            pNet->SetValue(CPU::kMarking, sMarking);
        if (!sCircuit.isEmpty())
            pNet->SetFunctionalCircuit(sCircuit);
        return pNet;
    }

    // A wire from the clamp of the first apparatus to the clamp of the second.
    CRealConnectionAA* Wire(CApparatus* pFrom, const char* pszFrom, CApparatus* pTo,
                            const char* pszTo, CPU* pNet)
    {
        CRealConnectionAA c(&m_project.GetRCContainer(), 0);
        c.SetEnds({&Part(pFrom), QString::fromLatin1(pszFrom)},
                  {&Part(pTo), QString::fromLatin1(pszTo)});
        c.SetPU(pNet);
        return m_project.GetRCContainer().AddAA(c);
    }

    // The text the holder keeps for the field.
    static QString Text(CUGOE4& symbol, const char* pszField)
    {
        const CTextFieldValueDB* pValue = symbol.GetHolder().FindValue(pszField);
        return pValue ? pValue->GetText() : QStringLiteral("<none>");
    }

    // Sets an integer setting of the sheet's document.
    static void SetDocumentSetting(CGraphSheet* pSheet, std::int32_t nID, std::int32_t nValue)
    {
        CGDSettings& settings = *pSheet->GetDocument()->GetSettings();
        settings.SetIntValue(settings.FindIntSlot(nID), nValue);
    }

    std::vector<CGraphSheet*> m_sheets;
    CGraphSheet* m_pSheet = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
    CApparatus* m_pA3 = nullptr;
};
