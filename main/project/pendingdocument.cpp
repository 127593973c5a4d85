#include "main/project/pendingdocument.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/documenttypes.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

void CPendingDocument::Save(omemstream& out) const
{
    CDocumentBase::Save(out);
    WriteValue(out, std::uint32_t(0));
}

void CPendingDocument::Load(CProjectLoadStruct& ls)
{
    CDocumentBase::Load(ls);
    std::uint32_t nSheets = 0;
    ReadValue(ls.m_stream, nSheets);
    if (ls.m_stream.fail())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: поток модели обрывается "
                                         "(документ \"%1\").")
                              .arg(GetName()));
    if (nSheets != 0)
        throw CVXError(1, QStringLiteral("Документ \"%1\" (%2) содержит листы, которые эта "
                                         "версия Voltrix прочитать не может.")
                              .arg(GetName(), VXDocType::DefaultName(GetType())));
    // The drawing kinds of older formats keep their settings behind the (empty) sheet list.
    if (VXDocType::IsMultiSheet(GetType()) && ls.m_nVersion <= kLastSettingsAfterSheets)
        LoadSettings(ls);
}
