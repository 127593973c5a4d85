#include "main/placement/editors/editortable.h"

#include "main/cyclogram/fragmentbase.h"
#include "main/enclosures/esurface.h"
#include "main/items/coaxial.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/mctablepoint.h"
#include "main/placement/editors/bobushkaeditor.h"
#include "main/placement/editors/clampeditor.h"
#include "main/placement/editors/coaxialeditor.h"
#include "main/placement/editors/crossrefeditor.h"
#include "main/placement/editors/esurfvieweditor.h"
#include "main/placement/editors/fragmenteditor.h"
#include "main/placement/editors/groupcabeleditor.h"
#include "main/placement/editors/jumpereditor.h"
#include "main/placement/editors/lcpugoeditor.h"
#include "main/placement/editors/lineeditor.h"
#include "main/placement/editors/mctablepointeditor.h"
#include "main/placement/editors/plankaeditor.h"
#include "main/placement/editors/terminaleditor.h"
#include "main/placement/editors/ugodesigneditor.h"
#include "main/placement/editors/ugoe3editor.h"
#include "main/placement/editors/ugoe4editor.h"
#include "main/placement/editors/ugoe7editor.h"
#include "main/placement/editors/zonepartitioneditor.h"
#include "main/placement/editors/zpaxiseditor.h"
#include "main/symbols/bobushka.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/jumper.h"
#include "main/symbols/planka.h"
#include "main/symbols/ugodesign.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe4.h"
#include "main/symbols/ugoe7.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoterminal.h"

namespace {

// An entry that makes the editor for objects of the class. The editor owns itself through its
// count.
template <class Object, class Editor>
CEditorTable::Factory EditorOf()
{
    return [](CMacroObject& object) -> IEditor* {
        auto* pObject = dynamic_cast<Object*>(&object);
        return pObject ? new Editor(pObject) : nullptr;
    };
}

} // namespace

CEditorTable& CEditorTable::Instance()
{
    static CEditorTable table;
    return table;
}

CEditorTable::CEditorTable()
{
    Register(CLineBase::kLineKindIndex, EditorOf<CLineBase, CLineEditor>());
    Register(CCrossRefUGOBase::kKindIndex, EditorOf<CCrossRefUGOBase, CCrossRefEditor>());
    Register(CLCPUGOSimple::kKindIndex, EditorOf<CLCPUGOSimple, CLCPUGOEditor>());
    Register(CMCTablePoint::kKindIndex, EditorOf<CMCTablePoint, CMCTablePointEditor>());
    Register(CUGOE3::kKindIndex, EditorOf<CUGOE3, CUGOE3Editor>());
    Register(CUGOE4::kKindIndex, EditorOf<CUGOE4, CUGOE4Editor>());
    Register(CJumper::kKindIndex, EditorOf<CJumper, CJumperEditor>());
    Register(CBobushka::kKindIndex, EditorOf<CBobushka, CBobushkaEditor>());
    Register(CPlanka::kKindIndex, EditorOf<CPlanka, CPlankaEditor>());
    Register(CGroupCabel::kKindIndex, EditorOf<CGroupCabel, CGroupCabelEditor>());
    Register(CCoaxial::kKindIndex, EditorOf<CCoaxial, CCoaxialEditor>());
    Register(CFragmentBase::kKindIndex, EditorOf<CFragmentBase, CFragmentEditor>());
    Register(CUGODesign::kKindIndex, EditorOf<CUGODesign, CUGODesignEditor>());
    Register(CUGOE7::kKindIndex, EditorOf<CUGOE7, CUGOE7Editor>());
    Register(CESurfView::kKind, EditorOf<CESurfView, CESurfViewEditor>());
    Register(CZonePartition::kKind, EditorOf<CZonePartition, CZonePartitionEditor>());
    Register(CZPAxis::kKind, EditorOf<CZPAxis, CZPAxisEditor>());
    Register(CUGOTerminal::kKind, EditorOf<CUGOTerminal, CTerminalEditor>());
    Register(CUGOClamp::kKindIndex, EditorOf<CUGOClamp, CClampEditor>());
}

void CEditorTable::Register(std::int32_t nKind, Factory factory)
{
    m_factories[nKind] = std::move(factory);
}

HRESULT CEditorTable::QueryInterface(CMacroObject* pObject, const QUuid& iid, void** ppv) const
{
    *ppv = nullptr;
    if (!pObject || iid != IID_IEditor)
        return E_NOINTERFACE;
    const auto it = m_factories.find(pObject->GetKind());
    IEditor* pEditor = it == m_factories.end() ? nullptr : it->second(*pObject);
    if (!pEditor)
        return E_NOINTERFACE;
    pEditor->AddRef();
    *ppv = pEditor;
    return S_OK;
}

CEditorRef CEditorTable::QueryEditor(CMacroObject* pObject) const
{
    void* pv = nullptr;
    QueryInterface(pObject, IID_IEditor, &pv);
    return CEditorRef(static_cast<IEditor*>(pv));
}
