// The built-in memory steps of the allocation and their correction against the project.
#include "plc/data/vg2project.h"

#include "plc/data/commalldata.h"
#include "plc/data/zevalldataonemodel.h"

#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

const QString kNoPlace = QStringLiteral("Место установки не задано");

// Node names: the first nine, then the last seven.
const char* const kNodeNames[] = {"И", "H",  "ГC", "O",  "C",  "ПИ", "У",  "T",
                                  "З", "A1", "A2", "A3", "A4", "A5", "A6", "П"};
constexpr int kFirstNine = 9;
const char* const kModuleCodes[] = {"I1", "I2", "O5", "O6", "O7", "O8",
                                    "O9", "OA", "N",  "M",  "T",  "C"};
const char* const kInputCodes[] = {"QS", "QM", "Q", "K.", "KM.", "KV.", "KK", "KA", "B.", "PC.",
                                   "SA", "SB", "S", "SP", "SL",  "SE",  "SS", "SK", "SF "};

enum class ENodes
{
    All,
    FirstNine,
    LastSeven,
};

struct SStep
{
    const char* pName;
    const char* pBusLeft;
    const char* pBusRight;
    ENodes eNodes;
    std::vector<const char*> modules; // empty with bAllModules
    std::vector<const char*> codes;
    std::vector<const char*> places;
    bool bInputCodes = false;
    bool bEverything = false;
};

const std::vector<SStep>& BuiltInSteps()
{
    static const std::vector<SStep> steps = {
        {"Входы", "И81", "0", ENodes::FirstNine, {"I1", "I2"}, {}, {}, true},
        {"Входы силовых столов", "И82/5", "0", ENodes::LastSeven, {"I1", "I2"}, {}, {}, true},
        {"Пульт центральный", "И87", "0", ENodes::All, {"O6"}, {}, {"ПЦ", "ПИ"}},
        {"Пульты наладочные", "И87", "0", ENodes::FirstNine, {"O6"}, {}, {"ПO"}},
        {"Пульты наладочные силовых столов", "И87", "0", ENodes::LastSeven, {"O6"}, {}, {"ПH"}},
        {"Электромагнитные муфты", "И88", "0", ENodes::LastSeven, {"O5"}, {"YC", "YC"}, {}},
        {"Электромагниты, счетчики", "И91", "0", ENodes::FirstNine, {"O5"}, {"Y"}, {}},
        {"Электромагниты, счетчики силовых столов",
         "И92",
         "0",
         ENodes::LastSeven,
         {"O5", "O6"},
         {"Y"},
         {}},
        {"110В пускатели, реле, сирена", "И71", "И70", ENodes::All, {"O7"}, {"KM"}, {}},
        {"Накопители с памятью", "", "", ENodes::All, {"N"}, {}, {}},
        {"Накопители без памяти", "", "", ENodes::All, {"M"}, {}, {}},
        {"Таймеры", "", "", ENodes::All, {"T"}, {}, {}},
        {"Счетчики", "", "", ENodes::All, {"C"}, {}, {}},
        {"Все остальное", "И80", "0", ENodes::All, {}, {}, {}, false, true},
    };
    return steps;
}

void AddCheck(Cvg2PtrList<CElementStrCheck>& list, const QString& sName, bool bCheck)
{
    CElementStrCheck& entry = list.push_back(std::make_unique<CElementStrCheck>());
    entry.m_sName = sName;
    entry.m_bCheck = bCheck;
}

void SortByName(Cvg2PtrList<CElementStrCheck>& list)
{
    // The list's sort keeps the order of equal names.
    list.sort([](const CElementStrCheck& a, const CElementStrCheck& b) {
        return Vg2Text::CompareCp1251(a.m_sName, b.m_sName) < 0;
    });
}

template <class T, class Keep>
void EraseUnless(Cvg2PtrList<T>& list, Keep keep)
{
    for (auto it = list.begin(); it != list.end();)
        it = keep(**it) ? std::next(it) : list.erase(it);
}

template <class T, class On>
void SwitchAllOnWhenNoneOn(Cvg2PtrList<T>& list, On on)
{
    if (std::none_of(list.begin(), list.end(), [&](const auto& p) { return on(*p); }))
        for (const auto& p : list)
            on(*p) = true;
}

} // namespace

void Cvg2Project::SetDefaultFalueListStepMem(Cvg2PtrList<CDataStepMem>& list,
                                             const CcommAllData* pCommon)
{
    list.RemoveAll();
    QStringList places;
    for (const auto& pNode : m_listNode)
        for (const auto& pElement : pNode->m_listSAU) {
            const QString sPlace = Vg2Text::TrimBlanks(pElement->m_sPlace);
            if (!sPlace.isEmpty() && !places.contains(sPlace))
                places.push_back(sPlace);
        }
    places.push_back(kNoPlace);

    bool bFirst = true;
    for (const SStep& spec : BuiltInSteps()) {
        auto pStep = std::make_unique<CDataStepMem>();
        pStep->m_sName = QString::fromUtf8(spec.pName);
        pStep->m_sBusLeft = QString::fromUtf8(spec.pBusLeft);
        pStep->m_sBusRight = QString::fromUtf8(spec.pBusRight);
        for (int i = 0; i < int(std::size(kNodeNames)); ++i) {
            const QString sName = m_config.GetStringForWork(QString::fromUtf8(kNodeNames[i]));
            if (!GetNodeByName(sName))
                continue;
            CElementFiltrNode& row =
                pStep->m_listFiltrNode.push_back(std::make_unique<CElementFiltrNode>());
            row.m_sName = sName;
            row.m_bOn = spec.eNodes == ENodes::All ||
                        (spec.eNodes == ENodes::FirstNine) == (i < kFirstNine);
            row.m_nBegNodeMem = BEGIN_NODE_MEM_NONE;
            row.m_sAddress.clear();
            row.m_sReserveTotal.clear();
            row.m_nReserveEach = bFirst ? 1 : 0;
        }
        for (const char* pCode : kModuleCodes)
            AddCheck(pStep->m_listKTM, QString::fromUtf8(pCode),
                     spec.bEverything || std::any_of(spec.modules.begin(), spec.modules.end(),
                                                     [pCode](const char* p) {
                                                         return std::strcmp(p, pCode) == 0;
                                                     }));
        if (spec.bInputCodes)
            for (const char* pCode : kInputCodes)
                AddCheck(pStep->m_listKPOS, QString::fromUtf8(pCode), true);
        for (const char* pCode : spec.codes)
            AddCheck(pStep->m_listKPOS, QString::fromUtf8(pCode), true);
        for (const char* pPlace : spec.places)
            AddCheck(pStep->m_listPlace, QString::fromUtf8(pPlace), true);
        if (spec.bEverything) {
            if (pCommon)
                for (const auto& pCode : pCommon->m_listKPOS)
                    AddCheck(pStep->m_listKPOS, pCode->m_sKPOS, true);
            for (const QString& sPlace : places)
                AddCheck(pStep->m_listPlace, sPlace, true);
        }
        list.push_back(std::move(pStep));
        bFirst = false;
    }
}

void Cvg2Project::CorrectListStepMem(Cvg2PtrList<CDataStepMem>& list, const CcommAllData* pCommon,
                                     const CzevAllDataOneModel* pModel)
{
    if (!pCommon || !pModel || !IsData(pCommon, pModel)) {
        list.RemoveAll();
        return;
    }
    QSet<QString> knownPlaces{kNoPlace};
    QStringList places;
    for (const auto& pNode : m_listNode)
        for (const auto& pElement : pNode->m_listSAU) {
            pElement->m_sPlace = Vg2Text::TrimBlanks(pElement->m_sPlace);
            if (!pElement->m_sPlace.isEmpty() && !knownPlaces.contains(pElement->m_sPlace)) {
                knownPlaces.insert(pElement->m_sPlace);
                places.push_back(pElement->m_sPlace);
            }
        }
    places.push_back(kNoPlace);

    for (const auto& pStep : list) {
        pStep->m_sBusLeft = Vg2Text::TrimBlanks(pStep->m_sBusLeft);
        pStep->m_sBusRight = Vg2Text::TrimBlanks(pStep->m_sBusRight);
        if (pStep->m_sBusLeft.isEmpty())
            pStep->m_sBusLeft = QStringLiteral("И80");
        if (pStep->m_sBusRight.isEmpty())
            pStep->m_sBusRight = QStringLiteral("0");

        // Node rows: one per node of the project.
        QSet<QString> rowNames;
        for (const auto& pRow : pStep->m_listFiltrNode)
            rowNames.insert(m_config.GetStringForWork(pRow->m_sName));
        for (const auto& pNode : m_listNode) {
            if (rowNames.contains(m_config.GetStringForWork(pNode->m_sFullName)) ||
                rowNames.contains(m_config.GetStringForWork(pNode->m_sShortName)))
                continue;
            CElementFiltrNode& row =
                pStep->m_listFiltrNode.push_back(std::make_unique<CElementFiltrNode>());
            row.m_sName = pNode->m_sShortName;
            row.m_bOn = false;
            row.m_sReserveTotal.clear();
            row.m_nReserveEach = 0;
        }
        EraseUnless(pStep->m_listFiltrNode,
                    [this](const CElementFiltrNode& row) { return GetNodeByName(row.m_sName); });

        // Module types of the model.
        const auto addMissing = [](Cvg2PtrList<CElementStrCheck>& checks, const QString& sName,
                                   QSet<QString>& names) {
            if (!names.contains(sName)) {
                names.insert(sName);
                AddCheck(checks, sName, false);
            }
        };
        QSet<QString> names;
        for (const auto& pEntry : pStep->m_listKTM)
            names.insert(pEntry->m_sName);
        for (const auto& pType : pModel->m_listMdlReal)
            if (!pModel->IsCorrectTypeMDL(MDL_SYSTEM, pType->m_nType))
                addMissing(pStep->m_listKTM, pType->m_sKTM, names);
        for (const auto& pType : pModel->m_listLogical)
            addMissing(pStep->m_listKTM, pType->m_sKTM, names);
        EraseUnless(pStep->m_listKTM, [pModel](const CElementStrCheck& entry) {
            return pModel->GetDataMdlReal(entry.m_sName) || pModel->GetDataLogical(entry.m_sName);
        });
        SortByName(pStep->m_listKTM);

        // Position codes of the common data.
        names.clear();
        for (const auto& pEntry : pStep->m_listKPOS)
            names.insert(pEntry->m_sName);
        for (const auto& pCode : pCommon->m_listKPOS)
            addMissing(pStep->m_listKPOS, pCode->m_sKPOS, names);
        EraseUnless(pStep->m_listKPOS, [pCommon](const CElementStrCheck& entry) {
            return pCommon->IsThisKPOS(entry.m_sName, nullptr);
        });
        SortByName(pStep->m_listKPOS);

        // Places of the project's apparatus.
        names.clear();
        for (const auto& pEntry : pStep->m_listPlace)
            names.insert(pEntry->m_sName);
        for (const QString& sPlace : places)
            addMissing(pStep->m_listPlace, sPlace, names);
        EraseUnless(pStep->m_listPlace, [&knownPlaces](const CElementStrCheck& entry) {
            return knownPlaces.contains(entry.m_sName);
        });
        SortByName(pStep->m_listPlace);

        SwitchAllOnWhenNoneOn(pStep->m_listFiltrNode,
                              [](CElementFiltrNode& row) -> bool& { return row.m_bOn; });
        const auto checked = [](CElementStrCheck& entry) -> bool& { return entry.m_bCheck; };
        SwitchAllOnWhenNoneOn(pStep->m_listKTM, checked);
        SwitchAllOnWhenNoneOn(pStep->m_listKPOS, checked);
        SwitchAllOnWhenNoneOn(pStep->m_listPlace, checked);
    }
}
