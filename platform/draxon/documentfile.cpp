#include "platform/draxon/documentfile.h"

#include "platform/core/littleendian.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"
#include "platform/win/newfile.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Draxon {

namespace {

enum EValueTag : std::uint8_t
{
    tagNull = 0,
    tagBool = 1,
    tagInt = 2,
    tagUInt = 3,
    tagInt64 = 4,
    tagDouble = 5,
    tagText = 6,
    tagBytes = 7,
    tagLink = 8,
};

std::uint32_t Crc32(const char* pData, std::size_t nSize)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    while (nSize > 0) {
        const uInt nChunk = static_cast<uInt>(std::min<std::size_t>(nSize, 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(pData), nChunk);
        pData += nChunk;
        nSize -= nChunk;
    }
    return static_cast<std::uint32_t>(crc);
}

class CWriter
{
public:
    explicit CWriter(QByteArray& out) : m_out(out), m_nSize(static_cast<std::size_t>(out.size())) {}
    ~CWriter() { m_out.resize(static_cast<qsizetype>(m_nSize)); }

    template <VXBytes::Storable T>
    void Put(T value)
    {
        VXBytes::storeLE(value, Room(sizeof(T)));
        m_nSize += sizeof(T);
    }
    void PutCount(std::size_t n) { Put(static_cast<std::uint32_t>(n)); }
    void PutRaw(const char* pData, std::size_t n)
    {
        if (n == 0)
            return;
        std::memcpy(Room(n), pData, n);
        m_nSize += n;
    }
    void PutBytes(const QByteArray& bytes)
    {
        PutCount(static_cast<std::size_t>(bytes.size()));
        PutRaw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    void PutText(const QString& s)
    {
        if (s.isEmpty())
            PutCount(0);
        else
            PutBytes(s.toUtf8());
    }
    void PutPoint(const QPointF& p)
    {
        Put(p.x());
        Put(p.y());
    }

private:
    // Grows the buffer geometrically; the pointer is valid until the next call.
    unsigned char* Room(std::size_t n)
    {
        if (m_nSize + n > static_cast<std::size_t>(m_out.size()))
            m_out.resize(static_cast<qsizetype>(std::max(m_nSize + n, 2 * m_nSize + 4096)));
        return reinterpret_cast<unsigned char*>(m_out.data()) + m_nSize;
    }

    QByteArray& m_out;
    std::size_t m_nSize;
};

// Optional parts of an object record.
enum EObjectFlag : std::uint16_t
{
    flStyle = 1 << 0,
    flView = 1 << 1,
    flRadius = 1 << 2,
    flAngle = 1 << 3,
    flHeight = 1 << 4,
    flClosed = 1 << 5,
    flText = 1 << 6,
    flLibrary = 1 << 7,
    flProps = 1 << 8,
    flChildren = 1 << 9,
    flTextStyle = 1 << 10, // from version 3 on
    flTable = 1 << 11,     // from version 4 on
    flAll = (1 << 12) - 1,
};

// Polylines and hatches store their vertex count; other types have a fixed number of points.
bool HasVertexCount(EObjType eType)
{
    return eType == EObjType::Polyline || eType == EObjType::Hatch;
}

bool HasTextStyle(const CObjectData& d)
{
    return !d.sFont.isEmpty() || d.dNarrowing != 1.0 || d.nAlign != 0 || d.bBold || d.bItalic ||
           d.bUnderline;
}

std::size_t FixedPointCount(EObjType eType)
{
    if (eType == EObjType::Segment || eType == EObjType::PositionLeader)
        return 2;
    return eType == EObjType::Arc ? 3 : 1;
}

class CReader
{
public:
    CReader(const char* pData, std::size_t nSize, const QString& sPath)
        : m_p(reinterpret_cast<const unsigned char*>(pData)), m_nLeft(nSize), m_sPath(sPath)
    {
    }

    [[noreturn]] void Fail(const QString& sWhat) const
    {
        throw CVXError(errHostDamaged,
                       QStringLiteral("Файл документа %1 повреждён: %2").arg(m_sPath, sWhat));
    }

    template <VXBytes::Storable T>
    T Get()
    {
        Need(sizeof(T));
        T value = VXBytes::loadLE<T>(m_p);
        Skip(sizeof(T));
        return value;
    }
    bool GetBool()
    {
        const auto n = Get<std::uint8_t>();
        if (n > 1)
            Fail(QStringLiteral("недопустимое логическое значение"));
        return n == 1;
    }
    double GetDouble()
    {
        const double d = Get<double>();
        if (!std::isfinite(d))
            Fail(QStringLiteral("недопустимое число"));
        return d;
    }
    // A count of elements that take at least nMinSize bytes each.
    std::size_t GetCount(std::size_t nMinSize)
    {
        const std::size_t n = Get<std::uint32_t>();
        if (n > m_nLeft / std::max<std::size_t>(nMinSize, 1))
            Fail(QStringLiteral("число элементов больше, чем данных в файле"));
        return n;
    }
    QByteArray GetBytes()
    {
        const std::size_t n = GetCount(1);
        QByteArray bytes(reinterpret_cast<const char*>(m_p), static_cast<qsizetype>(n));
        Skip(n);
        return bytes;
    }
    QString GetText()
    {
        const std::size_t n = GetCount(1);
        QString s =
            QString::fromUtf8(reinterpret_cast<const char*>(m_p), static_cast<qsizetype>(n));
        Skip(n);
        return s;
    }
    QPointF GetPoint()
    {
        const double x = GetDouble();
        return QPointF(x, GetDouble());
    }
    bool AtEnd() const { return m_nLeft == 0; }
    std::size_t Left() const { return m_nLeft; }

private:
    void Need(std::size_t n) const
    {
        if (n > m_nLeft)
            Fail(QStringLiteral("данные обрываются"));
    }
    void Skip(std::size_t n)
    {
        m_p += n;
        m_nLeft -= n;
    }

    const unsigned char* m_p;
    std::size_t m_nLeft;
    QString m_sPath;
};

// Writing: objects are numbered 1, 2, ... in the order written; storages and attributes name
// their objects by these numbers (0: the document).
class CPayloadWriter
{
public:
    CPayloadWriter(const CDocument& document, QByteArray& out) : m_doc(document), m_w(out) {}

    void Write()
    {
        m_w.Put(static_cast<std::int32_t>(m_doc.Kind()));
        m_w.PutText(m_doc.Information());
        m_w.Put(static_cast<std::uint8_t>(m_doc.Numbering().bAutomatic));
        m_w.Put(m_doc.Numbering().nFirst);
        m_w.Put(m_doc.ActiveView());
        m_w.PutCount(m_doc.Views().size());
        for (const CViewData& v : m_doc.Views()) {
            m_w.Put(v.nNumber);
            m_w.PutText(v.sName);
            m_w.PutPoint(v.origin);
            m_w.Put(v.dScale);
            m_w.Put(v.dAngle);
        }
        m_w.PutCount(m_doc.Layers().size());
        for (const CLayerData& l : m_doc.Layers()) {
            m_w.Put(l.nNumber);
            m_w.PutText(l.sName);
            m_w.Put(l.nColour);
            m_w.Put(static_cast<std::uint8_t>(l.bVisible));
            m_w.Put(static_cast<std::uint8_t>(l.bBackground));
        }
        m_w.Put(m_doc.CurrentLayer());
        m_w.PutCount(m_doc.TopObjects().size());
        for (const auto& [nRef, pObject] : m_doc.TopObjects())
            WriteObject(*pObject);
        WriteAttributes();
        WriteStorages();
        m_w.PutCount(m_doc.Layouts().size());
        for (const CDocument::CLayout& layout : m_doc.Layouts())
            WriteLayout(layout);
        m_w.PutCount(m_doc.Table().size());
        for (const auto& row : m_doc.Table()) {
            m_w.PutCount(row.size());
            for (const QString& s : row)
                m_w.PutText(s);
        }
        m_w.PutCount(m_doc.SpecDescriptions().size());
        for (const CSpecDescription& d : m_doc.SpecDescriptions()) {
            m_w.PutText(d.sStyleLibrary);
            m_w.Put(d.nStyle);
            m_w.PutText(d.sLinkedDocument);
            WriteSpecObjects(d.objects);
        }
        m_w.Put(m_doc.ActiveSpecDescription());
        WriteRequirements();
        m_w.PutCount(m_doc.Parts().size());
        for (const auto& pPart : m_doc.Parts()) {
            m_w.PutText(pPart->FilePath());
            m_w.Put(static_cast<std::uint8_t>(pPart->IsLibraryPart()));
            m_w.PutBytes(pPart->Content());
        }
    }

private:
    void WriteSpecObjects(const std::vector<CSpecObject>& objects)
    {
        m_w.PutCount(objects.size());
        for (const CSpecObject& o : objects) {
            m_w.Put(o.nSection);
            m_w.Put(static_cast<std::uint8_t>(o.nReference != 0));
            m_w.Put(Number(o.nLeader));
            m_w.PutCount(o.columns.size());
            for (const auto& [nColumn, sText] : o.columns) {
                m_w.Put(nColumn);
                m_w.PutText(sText);
            }
        }
    }

    void WriteLayout(const CDocument::CLayout& layout)
    {
        const CSheetFormat& f = layout.format;
        m_w.Put(f.nFormat);
        m_w.Put(static_cast<std::uint8_t>(f.bVertical));
        m_w.Put(f.nMultiplicity);
        m_w.Put(f.dWidth);
        m_w.Put(f.dHeight);
        m_w.Put(f.nNumberMode);
        m_w.PutCount(layout.stamp.size());
        for (const auto& [nCell, text] : layout.stamp) {
            m_w.Put(nCell);
            m_w.PutCount(text.size());
            for (const CStampLine& line : text) {
                m_w.PutCount(line.size());
                for (const CStampItem& item : line)
                    WriteTextItem(item);
            }
        }
    }

    void WriteTextItem(const CStampItem& item)
    {
        m_w.PutText(item.sText);
        m_w.PutText(item.sFont);
        m_w.Put(item.dHeight);
        m_w.Put(item.dNarrowing);
        m_w.Put(item.nColour);
        m_w.Put(static_cast<std::uint8_t>((item.bBold ? 1 : 0) | (item.bItalic ? 2 : 0) |
                                          (item.bUnderline ? 4 : 0)));
    }

    void WriteRequirements()
    {
        const CRequirementsText text = m_doc.Requirements();
        m_w.PutCount(text.size());
        for (const CRequirementLine& line : text) {
            m_w.Put(line.nStyle);
            m_w.PutCount(line.items.size());
            for (const CRequirementItem& item : line.items) {
                WriteTextItem(item.text);
                m_w.Put(item.nType);
                m_w.Put(item.nProperty);
            }
        }
    }

    void WriteObject(const CDrawObject& object)
    {
        object.SetFileNumber(++m_nWritten);
        const CObjectData& d = object.Data();
        std::uint16_t nFlags = 0;
        nFlags |= d.style == CHostStyle{} ? 0 : flStyle;
        nFlags |= d.nView == 0 ? 0 : flView;
        nFlags |= d.dRadius == 0 ? 0 : flRadius;
        nFlags |= d.dAngle == 0 ? 0 : flAngle;
        nFlags |= d.dHeight == 0 ? 0 : flHeight;
        nFlags |= d.bClosed ? flClosed : 0;
        nFlags |= d.sText.isEmpty() ? 0 : flText;
        nFlags |= d.sLibrary.isEmpty() ? 0 : flLibrary;
        nFlags |= d.props == std::array<std::int32_t, 4>{} ? 0 : flProps;
        nFlags |= object.ChildList().empty() ? 0 : flChildren;
        nFlags |= HasTextStyle(d) ? flTextStyle : 0;
        nFlags |= d.eType == EObjType::Table ? flTable : 0;
        m_w.Put(static_cast<std::uint8_t>(d.eType));
        m_w.Put(nFlags);
        if (nFlags & flStyle) {
            m_w.Put(d.style.nLineStyle);
            m_w.Put(d.style.nColour);
            m_w.Put(d.style.nLayer);
        }
        if (nFlags & flView)
            m_w.Put(d.nView);
        if (HasVertexCount(d.eType))
            m_w.PutCount(d.points.size());
        for (const QPointF& p : d.points)
            m_w.PutPoint(p);
        if (nFlags & flRadius)
            m_w.Put(d.dRadius);
        if (nFlags & flAngle)
            m_w.Put(d.dAngle);
        if (nFlags & flHeight)
            m_w.Put(d.dHeight);
        if (nFlags & flText)
            m_w.PutText(d.sText);
        if (nFlags & flLibrary)
            m_w.PutText(d.sLibrary);
        if (nFlags & flProps)
            for (std::int32_t n : d.props)
                m_w.Put(n);
        if (nFlags & flTextStyle) {
            m_w.PutText(d.sFont);
            m_w.Put(d.dNarrowing);
            m_w.Put(d.nAlign);
            m_w.Put(static_cast<std::uint8_t>((d.bBold ? 1 : 0) | (d.bItalic ? 2 : 0) |
                                              (d.bUnderline ? 4 : 0)));
        }
        if (nFlags & flTable)
            WriteTable(d.table);
        if (nFlags & flChildren) {
            m_w.PutCount(object.ChildList().size());
            for (const auto& pChild : object.ChildList())
                WriteObject(*pChild);
        }
    }

    void WriteRange(const CTableRange& range)
    {
        m_w.Put(range.nFirstRow);
        m_w.Put(range.nFirstColumn);
        m_w.Put(range.nLastRow);
        m_w.Put(range.nLastColumn);
    }

    void WriteTable(const CTableData& table)
    {
        m_w.Put(table.Layout());
        m_w.PutCount(table.ColumnWidths().size());
        for (double w : table.ColumnWidths())
            m_w.Put(w);
        m_w.PutCount(table.RowHeights().size());
        for (double h : table.RowHeights())
            m_w.Put(h);
        for (const CTableCell& cell : table.Cells()) {
            m_w.Put(cell.format.bSingleLine);
            m_w.Put(cell.format.nHorizontal);
            m_w.Put(cell.format.nVertical);
            m_w.PutCount(cell.lines.size());
            for (const CTableTextLine& line : cell.lines) {
                m_w.Put(line.nKind);
                m_w.Put(line.nSetting);
                m_w.PutCount(line.items.size());
                for (const CTableTextItem& item : line.items) {
                    const CTableFont& f = item.font;
                    m_w.PutText(item.sText);
                    m_w.PutText(f.sName);
                    m_w.Put(f.dHeight);
                    m_w.Put(f.dNarrowing);
                    m_w.Put(f.nColour);
                    m_w.Put(static_cast<std::uint8_t>((f.bBold ? 1 : 0) | (f.bItalic ? 2 : 0) |
                                                      (f.bUnderline ? 4 : 0)));
                }
            }
        }
        m_w.PutCount(table.Merges().size());
        for (const CTableRange& range : table.Merges())
            WriteRange(range);
        m_w.PutCount(table.Borders().size());
        for (const CTableBorder& border : table.Borders()) {
            WriteRange(border.range);
            m_w.Put(border.nSetting);
            m_w.Put(border.nCode);
            m_w.Put(border.nValue);
        }
    }

    std::uint32_t Number(std::uint32_t nRef) const
    {
        const CDrawObject* pObject = m_doc.FindObject(nRef);
        return pObject ? pObject->FileNumber() : 0;
    }

    void WriteValue(const QVariant& v)
    {
        if (!v.isValid()) {
            m_w.Put(tagNull);
            return;
        }
        if (v.metaType() == QMetaType::fromType<CObjectLink>()) {
            m_w.Put(tagLink);
            m_w.Put(Number(v.value<CObjectLink>().nReference));
            return;
        }
        switch (v.metaType().id()) {
        case QMetaType::Bool:
            m_w.Put(tagBool);
            m_w.Put(static_cast<std::uint8_t>(v.toBool()));
            break;
        case QMetaType::Int:
            m_w.Put(tagInt);
            m_w.Put(static_cast<std::int32_t>(v.toInt()));
            break;
        case QMetaType::UInt:
            m_w.Put(tagUInt);
            m_w.Put(static_cast<std::uint32_t>(v.toUInt()));
            break;
        case QMetaType::LongLong:
            m_w.Put(tagInt64);
            m_w.Put(static_cast<std::int64_t>(v.toLongLong()));
            break;
        case QMetaType::Double:
            m_w.Put(tagDouble);
            m_w.Put(v.toDouble());
            break;
        case QMetaType::QByteArray:
            m_w.Put(tagBytes);
            m_w.PutBytes(v.toByteArray());
            break;
        default: // texts; nothing else is accepted into attributes and storages
            m_w.Put(tagText);
            m_w.PutText(v.toString());
            break;
        }
    }

    // Type, password and library repeat across attributes: they are written once in a pool
    // and each attribute names its pool entry.
    void WriteAttributes()
    {
        const auto& all = m_doc.Attributes().All();
        std::vector<const CAttribute*> pool;
        std::map<std::tuple<double, QByteArray, QString>, std::uint32_t> poolIndex;
        std::vector<std::uint32_t> entries;
        entries.reserve(all.size());
        const CAttribute* pLast = nullptr;
        for (const auto& [nRef, a] : all) {
            // Neighbours mostly share their entry; the look-up is for the rest.
            if (pLast && pLast->dType == a.dType &&
                (pLast->passwordHash.isSharedWith(a.passwordHash) ||
                 pLast->passwordHash == a.passwordHash) &&
                (pLast->sLibrary.isSharedWith(a.sLibrary) || pLast->sLibrary == a.sLibrary)) {
                entries.push_back(entries.back());
            } else {
                auto [it, bNew] = poolIndex.try_emplace({a.dType, a.passwordHash, a.sLibrary},
                                                        static_cast<std::uint32_t>(pool.size()));
                if (bNew)
                    pool.push_back(&a);
                entries.push_back(it->second);
            }
            pLast = &a;
        }
        m_w.PutCount(pool.size());
        for (const CAttribute* p : pool) {
            m_w.Put(p->dType);
            m_w.PutBytes(p->passwordHash);
            m_w.PutText(p->sLibrary);
        }
        m_w.PutCount(all.size());
        std::size_t nIndex = 0;
        for (const auto& [nRef, a] : all) {
            m_w.Put(a.nOwner == m_doc.Reference() ? 0u : Number(a.nOwner));
            m_w.Put(entries[nIndex++]);
            for (std::int32_t k : a.keys)
                m_w.Put(k);
            m_w.PutCount(a.values.size());
            for (const QVariant& v : a.values)
                WriteValue(v);
            m_w.PutCount(a.visibility.size());
            for (std::int16_t n : a.visibility)
                m_w.Put(n);
        }
    }

    void WriteStorages()
    {
        const auto& storages = m_doc.StorageCollection().All();
        m_w.PutCount(storages.size());
        for (const auto& pStorage : storages) {
            m_w.Put(Number(pStorage->Owner()));
            m_w.PutCount(pStorage->Parts().size());
            for (const auto& pPart : pStorage->Parts()) {
                m_w.PutText(pPart->Name());
                m_w.PutCount(pPart->Values().size());
                for (const auto& [sName, value] : pPart->Values()) {
                    m_w.PutText(sName);
                    WriteValue(value);
                }
            }
        }
    }

    const CDocument& m_doc;
    CWriter m_w;
    std::uint32_t m_nWritten = 0;
};

class CPayloadReader
{
public:
    CPayloadReader(CApplication& application, CReader& reader, std::uint16_t nVersion)
        : m_app(application), m_r(reader), m_nVersion(nVersion)
    {
    }

    std::unique_ptr<CDocument> Read()
    {
        const auto nKind = m_r.Get<std::int32_t>();
        if (!IsKnownDocKind(nKind))
            m_r.Fail(QStringLiteral("неизвестный тип документа"));
        auto pDoc =
            std::make_unique<CDocument>(&m_app, m_app.NewReference(), static_cast<EDocKind>(nKind));
        m_pDoc = pDoc.get();
        if (m_nVersion == 1) {
            const double w = m_r.GetDouble();
            const double h = m_r.GetDouble();
            if (!(w > 0 && h > 0))
                m_r.Fail(QStringLiteral("недопустимый формат листа"));
            pDoc->SetSheetSize(QSizeF(w, h));
        } else {
            pDoc->SetInformation(m_r.GetText());
            CNumbering numbering;
            numbering.bAutomatic = m_r.GetBool();
            numbering.nFirst = m_r.Get<std::int32_t>();
            pDoc->SetNumbering(numbering);
        }
        const auto nActive = m_r.Get<std::int32_t>();
        std::vector<CViewData> views(m_r.GetCount(44));
        bool bActiveFound = false;
        for (CViewData& v : views) {
            v.nNumber = m_r.Get<std::int32_t>();
            v.sName = m_r.GetText();
            v.origin = m_r.GetPoint();
            v.dScale = m_r.GetDouble();
            v.dAngle = m_r.GetDouble();
            if (!(v.dScale > 0))
                m_r.Fail(QStringLiteral("недопустимый масштаб вида"));
            bActiveFound = bActiveFound || v.nNumber == nActive;
        }
        if (!bActiveFound)
            m_r.Fail(QStringLiteral("нет активного вида"));
        pDoc->ReplaceViews(std::move(views), nActive);
        std::vector<CLayerData> layers(m_r.GetCount(13));
        for (CLayerData& l : layers) {
            l.nNumber = m_r.Get<std::int32_t>();
            l.sName = m_r.GetText();
            l.nColour = m_r.Get<std::uint32_t>();
            l.bVisible = m_r.GetBool();
            l.bBackground = m_nVersion >= 2 && m_r.GetBool();
        }
        const std::int32_t nCurrentLayer = m_nVersion >= 2 ? m_r.Get<std::int32_t>() : 0;
        if (std::none_of(layers.begin(), layers.end(),
                         [&](const CLayerData& l) { return l.nNumber == nCurrentLayer; }))
            m_r.Fail(QStringLiteral("нет текущего слоя"));
        pDoc->ReplaceLayers(std::move(layers));
        pDoc->ReplaceCurrentLayer(nCurrentLayer);
        const std::size_t nObjects = m_r.GetCount(kMinObjectSize);
        for (std::size_t i = 0; i < nObjects; ++i)
            ReadObject(nullptr, 0);
        ReadAttributes();
        ReadStorages();
        if (m_nVersion == 1) {
            const std::size_t nStamp = m_r.GetCount(8);
            for (std::size_t i = 0; i < nStamp; ++i) {
                const auto nCell = m_r.Get<std::int32_t>();
                pDoc->SetStampCell(nCell, m_r.GetText());
            }
        } else {
            std::vector<CDocument::CLayout> layouts(m_r.GetCount(kMinLayoutSize));
            if (layouts.empty())
                m_r.Fail(QStringLiteral("нет листов"));
            for (CDocument::CLayout& layout : layouts)
                ReadLayout(layout);
            pDoc->ReplaceLayouts(std::move(layouts));
        }
        std::vector<std::vector<QString>> table(m_r.GetCount(4));
        for (auto& row : table) {
            row.resize(m_r.GetCount(4));
            for (QString& s : row)
                s = m_r.GetText();
        }
        pDoc->ReplaceTable(std::move(table));
        if (m_nVersion >= 5)
            ReadSpecDescriptions(*pDoc);
        if (m_nVersion >= 7)
            ReadRequirements(*pDoc);
        if (m_nVersion >= 8)
            ReadParts(*pDoc);
        if (!m_r.AtEnd())
            m_r.Fail(QStringLiteral("лишние данные в конце файла"));
        pDoc->SetModified(false);
        return pDoc;
    }

private:
    static constexpr std::size_t kMinObjectSize = 1 + 2 + 16;
    static constexpr std::size_t kMinLayoutSize = 4 + 1 + 4 + 8 + 8 + 4 + 4;
    static constexpr std::size_t kTextItemSize = 4 + 4 + 8 + 8 + 4 + 1;

    void ReadSpecDescriptions(CDocument& doc)
    {
        std::vector<CSpecDescription> descriptions(m_r.GetCount(4 + 4 + 4));
        for (CSpecDescription& d : descriptions) {
            d.sStyleLibrary = m_r.GetText();
            d.nStyle = m_r.Get<std::int32_t>();
            d.sLinkedDocument = m_r.GetText();
            if (m_nVersion >= 6)
                d.objects = ReadSpecObjects();
        }
        const auto nActive = m_r.Get<std::int32_t>();
        if (nActive < -1 || nActive >= std::int32_t(descriptions.size()))
            m_r.Fail(QStringLiteral("неверное описание спецификации"));
        doc.ReplaceSpecDescriptions(std::move(descriptions), nActive);
    }

    // Accepted objects get new references, as drawing objects do; the leader is kept by its
    // number in the file.
    std::vector<CSpecObject> ReadSpecObjects()
    {
        std::vector<CSpecObject> objects(m_r.GetCount(4 + 1 + 4 + 4));
        for (CSpecObject& o : objects) {
            o.nSection = m_r.Get<std::int32_t>();
            o.nReference = m_r.GetBool() ? m_app.NewReference() : 0;
            const auto nLeader = m_r.Get<std::uint32_t>();
            o.nLeader = nLeader == 0 ? 0 : OwnerOf(nLeader);
            const std::size_t nColumns = m_r.GetCount(4 + 4);
            for (std::size_t i = 0; i < nColumns; ++i) {
                const auto nColumn = m_r.Get<std::int32_t>();
                if (nColumn < specFormat || nColumn > specDesignation)
                    m_r.Fail(QStringLiteral("неверная колонка спецификации"));
                o.columns[nColumn] = m_r.GetText();
            }
        }
        return objects;
    }

    void ReadLayout(CDocument::CLayout& layout)
    {
        CSheetFormat& f = layout.format;
        f.nFormat = m_r.Get<std::int32_t>();
        f.bVertical = m_r.GetBool();
        f.nMultiplicity = m_r.Get<std::int32_t>();
        f.dWidth = m_r.GetDouble();
        f.dHeight = m_r.GetDouble();
        f.nNumberMode = m_r.Get<std::int32_t>();
        if (!IsValidFormat(f))
            m_r.Fail(QStringLiteral("недопустимый формат листа"));
        const std::size_t nCells = m_r.GetCount(8);
        for (std::size_t i = 0; i < nCells; ++i) {
            const auto nCell = m_r.Get<std::int32_t>();
            CStampText& text = layout.stamp[nCell];
            if (!text.empty())
                m_r.Fail(QStringLiteral("повторная ячейка штампа"));
            text.resize(m_r.GetCount(4));
            for (CStampLine& line : text) {
                line.resize(m_r.GetCount(kTextItemSize));
                for (CStampItem& item : line)
                    ReadTextItem(item);
            }
            if (text.empty())
                layout.stamp.erase(nCell);
        }
    }

    void ReadTextItem(CStampItem& item)
    {
        item.sText = m_r.GetText();
        item.sFont = m_r.GetText();
        item.dHeight = m_r.GetDouble();
        item.dNarrowing = m_r.GetDouble();
        item.nColour = m_r.Get<std::uint32_t>();
        const auto nStyle = m_r.Get<std::uint8_t>();
        if (!(item.dHeight > 0 && item.dNarrowing > 0) || nStyle > 7)
            m_r.Fail(QStringLiteral("недопустимый шрифт текста"));
        item.bBold = nStyle & 1;
        item.bItalic = nStyle & 2;
        item.bUnderline = nStyle & 4;
    }

    void ReadParts(CDocument& doc)
    {
        const std::size_t nParts = m_r.GetCount(4 + 1 + 4);
        if (nParts != 0 && doc.Kind() != EDocKind::Assembly3D)
            m_r.Fail(QStringLiteral("детали у документа, который не является 3D-сборкой"));
        for (std::size_t i = 0; i < nParts; ++i) {
            const QString sPath = m_r.GetText();
            const bool bLibraryPart = m_r.GetBool();
            const QByteArray content = m_r.GetBytes();
            if (!content.isEmpty() && content.size() != 20)
                m_r.Fail(QStringLiteral("неверное содержимое детали"));
            static_cast<CPart3D*>(doc.AddPart(sPath, bLibraryPart))->Restore(content);
        }
    }

    void ReadRequirements(CDocument& doc)
    {
        CRequirementsText text(m_r.GetCount(4 + 4));
        if (!text.empty() && !doc.HasRequirements())
            m_r.Fail(QStringLiteral("технические требования у документа без чертежа"));
        for (CRequirementLine& line : text) {
            line.nStyle = m_r.Get<std::uint32_t>();
            line.items.resize(m_r.GetCount(kTextItemSize + 4 + 4));
            for (CRequirementItem& item : line.items) {
                ReadTextItem(item.text);
                item.nType = m_r.Get<std::uint32_t>();
                item.nProperty = m_r.Get<std::uint32_t>();
            }
        }
        if (!text.empty())
            doc.SetRequirements(text);
    }

    void ReadObject(CDrawObject* pParent, int nDepth)
    {
        if (nDepth >= kMaxObjectNesting)
            m_r.Fail(QStringLiteral("слишком глубокая вложенность объектов"));
        CObjectData d;
        const auto nType = m_r.Get<std::uint8_t>();
        if (!IsKnownObjType(nType))
            m_r.Fail(QStringLiteral("неизвестный тип объекта"));
        d.eType = static_cast<EObjType>(nType);
        const auto nFlags = m_r.Get<std::uint16_t>();
        if ((nFlags & ~flAll) || (m_nVersion < 3 && (nFlags & flTextStyle)) ||
            (m_nVersion < 4 && (nFlags & flTable)) ||
            ((nFlags & flTable) != 0) != (d.eType == EObjType::Table))
            m_r.Fail(QStringLiteral("неизвестные признаки объекта"));
        if (nFlags & flStyle) {
            d.style.nLineStyle = m_r.Get<std::int32_t>();
            d.style.nColour = m_r.Get<std::uint32_t>();
            d.style.nLayer = m_r.Get<std::int32_t>();
        }
        d.nView = (nFlags & flView) ? m_r.Get<std::int32_t>() : 0;
        d.points.resize(HasVertexCount(d.eType) ? m_r.GetCount(16) : FixedPointCount(d.eType));
        for (QPointF& p : d.points)
            p = m_r.GetPoint();
        d.dRadius = (nFlags & flRadius) ? m_r.GetDouble() : 0;
        d.dAngle = (nFlags & flAngle) ? m_r.GetDouble() : 0;
        d.dHeight = (nFlags & flHeight) ? m_r.GetDouble() : 0;
        d.bClosed = (nFlags & flClosed) != 0;
        if (nFlags & flText)
            d.sText = m_r.GetText();
        if (nFlags & flLibrary)
            d.sLibrary = m_r.GetText();
        if (nFlags & flProps)
            for (std::int32_t& n : d.props)
                n = m_r.Get<std::int32_t>();
        if (nFlags & flTextStyle) {
            d.sFont = m_r.GetText();
            d.dNarrowing = m_r.GetDouble();
            d.nAlign = m_r.Get<std::int32_t>();
            const auto nStyle = m_r.Get<std::uint8_t>();
            if (nStyle > 7)
                m_r.Fail(QStringLiteral("неизвестный стиль текста"));
            d.bBold = nStyle & 1;
            d.bItalic = nStyle & 2;
            d.bUnderline = nStyle & 4;
        }
        if (nFlags & flTable)
            d.table = ReadTable();
        try {
            ValidateObjectData(d);
        } catch (const CVXError& e) {
            m_r.Fail(e.Message());
        }
        if (pParent ? d.nView != pParent->Data().nView : !m_pDoc->HasView(d.nView))
            m_r.Fail(QStringLiteral("объект в несуществующем виде"));
        const bool bContainer = d.eType == EObjType::Macro || d.eType == EObjType::Group;
        CDrawObject* pObject = m_pDoc->LoadObject(std::move(d), pParent);
        m_objects.push_back(pObject);
        if (!(nFlags & flChildren))
            return;
        if (!bContainer)
            m_r.Fail(QStringLiteral("вложенные объекты у простого объекта"));
        const std::size_t nChildren = m_r.GetCount(kMinObjectSize);
        for (std::size_t i = 0; i < nChildren; ++i)
            ReadObject(pObject, nDepth + 1);
    }

    CTableRange ReadRange()
    {
        CTableRange range;
        range.nFirstRow = m_r.Get<std::int32_t>();
        range.nFirstColumn = m_r.Get<std::int32_t>();
        range.nLastRow = m_r.Get<std::int32_t>();
        range.nLastColumn = m_r.Get<std::int32_t>();
        return range;
    }

    CTableData ReadTable()
    {
        const auto nLayout = m_r.Get<std::int32_t>();
        std::vector<double> widths(m_r.GetCount(8));
        for (double& w : widths)
            w = m_r.GetDouble();
        std::vector<double> heights(m_r.GetCount(8));
        for (double& h : heights)
            h = m_r.GetDouble();
        // Every cell takes at least its format and its line count.
        if (!widths.empty() && heights.size() > m_r.Left() / 16 / widths.size())
            m_r.Fail(QStringLiteral("число ячеек больше, чем данных в файле"));
        std::vector<CTableCell> cells(widths.size() * heights.size());
        for (CTableCell& cell : cells) {
            cell.format.bSingleLine = m_r.Get<std::int32_t>();
            cell.format.nHorizontal = m_r.Get<std::int32_t>();
            cell.format.nVertical = m_r.Get<std::int32_t>();
            cell.lines.resize(m_r.GetCount(12));
            for (CTableTextLine& line : cell.lines) {
                line.nKind = m_r.Get<std::int32_t>();
                line.nSetting = m_r.Get<std::int32_t>();
                line.items.resize(m_r.GetCount(4 + 4 + 8 + 8 + 4 + 1));
                for (CTableTextItem& item : line.items) {
                    CTableFont& f = item.font;
                    item.sText = m_r.GetText();
                    f.sName = m_r.GetText();
                    f.dHeight = m_r.GetDouble();
                    f.dNarrowing = m_r.GetDouble();
                    f.nColour = m_r.Get<std::uint32_t>();
                    const auto nStyle = m_r.Get<std::uint8_t>();
                    if (nStyle > 7)
                        m_r.Fail(QStringLiteral("недопустимый шрифт таблицы"));
                    f.bBold = nStyle & 1;
                    f.bItalic = nStyle & 2;
                    f.bUnderline = nStyle & 4;
                }
            }
        }
        std::vector<CTableRange> merges(m_r.GetCount(16));
        for (CTableRange& range : merges)
            range = ReadRange();
        std::vector<CTableBorder> borders(m_r.GetCount(28));
        for (CTableBorder& border : borders) {
            border.range = ReadRange();
            border.nSetting = m_r.Get<std::int32_t>();
            border.nCode = m_r.Get<std::int32_t>();
            border.nValue = m_r.Get<std::int32_t>();
        }
        try {
            return CTableData::FromParts(nLayout, std::move(widths), std::move(heights),
                                         std::move(cells), std::move(merges), std::move(borders));
        } catch (const CVXError& e) {
            m_r.Fail(e.Message());
        }
    }

    // 0 is the document; a number that names no object is damage.
    std::uint32_t OwnerOf(std::uint32_t nNumber) const
    {
        if (nNumber == 0)
            return m_pDoc->Reference();
        if (nNumber > m_objects.size())
            m_r.Fail(QStringLiteral("ссылка на несуществующий объект"));
        return m_objects[nNumber - 1]->Reference();
    }

    QVariant ReadValue()
    {
        switch (m_r.Get<std::uint8_t>()) {
        case tagNull:
            return {};
        case tagBool:
            return QVariant(m_r.GetBool());
        case tagInt:
            return QVariant(static_cast<int>(m_r.Get<std::int32_t>()));
        case tagUInt:
            return QVariant(static_cast<uint>(m_r.Get<std::uint32_t>()));
        case tagInt64:
            return QVariant(static_cast<qlonglong>(m_r.Get<std::int64_t>()));
        case tagDouble:
            return QVariant(m_r.Get<double>());
        case tagText:
            return QVariant(m_r.GetText());
        case tagBytes:
            return QVariant(m_r.GetBytes());
        case tagLink: {
            const auto nNumber = m_r.Get<std::uint32_t>();
            return QVariant::fromValue(CObjectLink{nNumber == 0 ? 0 : OwnerOf(nNumber)});
        }
        default:
            m_r.Fail(QStringLiteral("неизвестный тип значения"));
        }
    }

    void ReadAttributes()
    {
        struct CPoolEntry
        {
            double dType;
            QByteArray passwordHash;
            QString sLibrary;
        };
        std::vector<CPoolEntry> pool(m_r.GetCount(8 + 4 + 4));
        for (CPoolEntry& e : pool) {
            e.dType = m_r.GetDouble();
            e.passwordHash = m_r.GetBytes();
            e.sLibrary = m_r.GetText();
        }
        const std::size_t n = m_r.GetCount(4 + 4 + 16 + 4 + 4);
        for (std::size_t i = 0; i < n; ++i) {
            CAttribute a;
            a.nReference = m_app.NewReference();
            a.nOwner = OwnerOf(m_r.Get<std::uint32_t>());
            const auto nPool = m_r.Get<std::uint32_t>();
            if (nPool >= pool.size())
                m_r.Fail(QStringLiteral("ссылка на несуществующий тип атрибута"));
            // Shared copies: the pool's texts are not duplicated per attribute.
            a.dType = pool[nPool].dType;
            a.passwordHash = pool[nPool].passwordHash;
            a.sLibrary = pool[nPool].sLibrary;
            for (std::int32_t& k : a.keys)
                k = m_r.Get<std::int32_t>();
            a.values.resize(m_r.GetCount(1));
            for (QVariant& v : a.values)
                v = ReadValue();
            a.visibility.resize(m_r.GetCount(2));
            for (std::int16_t& s : a.visibility)
                s = m_r.Get<std::int16_t>();
            m_pDoc->Attributes().Insert(std::move(a));
        }
    }

    void ReadStorages()
    {
        const std::size_t n = m_r.GetCount(8);
        for (std::size_t i = 0; i < n; ++i) {
            const auto nNumber = m_r.Get<std::uint32_t>();
            IStorage* pStorage = m_pDoc->Storages().Add(nNumber == 0 ? 0 : OwnerOf(nNumber));
            const std::size_t nParts = m_r.GetCount(8);
            for (std::size_t j = 0; j < nParts; ++j) {
                const QString sPart = m_r.GetText();
                if (pStorage->Part(sPart))
                    m_r.Fail(QStringLiteral("повторное имя части хранилища"));
                IStoragePart* pPart = pStorage->AddPart(sPart);
                const std::size_t nValues = m_r.GetCount(5);
                for (std::size_t k = 0; k < nValues; ++k) {
                    const QString sName = m_r.GetText();
                    if (!pPart->AddValue(sName, ReadValue()))
                        m_r.Fail(QStringLiteral("повторное имя значения хранилища"));
                }
            }
        }
    }

    CApplication& m_app;
    CReader& m_r;
    std::uint16_t m_nVersion;
    CDocument* m_pDoc = nullptr;
    std::vector<CDrawObject*> m_objects;
};

// The file being loaded: only a regular file is read (a pipe would block, a device never end),
// and its header comes first so that its sizes are checked before the payload is allocated.
class CInputFile
{
public:
    explicit CInputFile(const QString& sPath) : m_sPath(sPath)
    {
        // Non-blocking, so that opening a FIFO without a writer does not wait.
        m_fd.n = ::open(QFile::encodeName(sPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (m_fd.n < 0)
            FailFile(QString::fromLocal8Bit(std::strerror(errno)));
        struct stat st = {};
        if (::fstat(m_fd.n, &st) != 0)
            FailFile(QString::fromLocal8Bit(std::strerror(errno)));
        if (!S_ISREG(st.st_mode))
            FailFile(QStringLiteral("это не обычный файл"));
        m_nSize = static_cast<std::uint64_t>(st.st_size);
        if (m_nSize < CDocumentFile::kHeaderSize)
            FailDamaged(QStringLiteral("это не файл документа"));
        m_header = Read(CDocumentFile::kHeaderSize);
        if (std::memcmp(m_header.constData(), CDocumentFile::kSignature, 4) != 0)
            FailDamaged(QStringLiteral("это не файл документа"));
    }

    const QByteArray& Header() const { return m_header; }
    std::uint64_t Size() const { return m_nSize; }
    // Exactly nSize bytes, and the end of the file after them.
    QByteArray ReadPayload(std::size_t nSize)
    {
        QByteArray payload = Read(nSize);
        char c = 0;
        if (ReadSome(&c, 1) != 0)
            FailDamaged(QStringLiteral("размер файла не совпадает с записанным"));
        return payload;
    }

private:
    [[noreturn]] void FailFile(const QString& sWhy) const
    {
        throw CVXError(
            errHostFile,
            QStringLiteral("Не удаётся открыть файл документа %1: %2").arg(m_sPath, sWhy));
    }
    [[noreturn]] void FailDamaged(const QString& sWhat) const
    {
        CReader(nullptr, 0, m_sPath).Fail(sWhat);
    }
    std::size_t ReadSome(char* pData, std::size_t nSize)
    {
        for (;;) {
            const ssize_t n = ::read(m_fd.n, pData, nSize);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                throw CVXError(errHostFile,
                               QStringLiteral("Не удаётся прочитать файл документа %1: %2")
                                   .arg(m_sPath, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    QByteArray Read(std::size_t nSize)
    {
        QByteArray data(static_cast<qsizetype>(nSize), Qt::Uninitialized);
        for (std::size_t nDone = 0; nDone < nSize;) {
            const std::size_t n = ReadSome(data.data() + nDone, nSize - nDone);
            if (n == 0) // the file shrank meanwhile
                FailDamaged(QStringLiteral("данные обрываются"));
            nDone += n;
        }
        return data;
    }

    struct SFd
    {
        int n = -1;
        SFd() = default;
        SFd(const SFd&) = delete;
        SFd& operator=(const SFd&) = delete;
        ~SFd()
        {
            if (n >= 0)
                ::close(n);
        }
    };

    QString m_sPath;
    SFd m_fd; // closed also when the constructor throws
    std::uint64_t m_nSize = 0;
    QByteArray m_header;
};

} // namespace

void CDocumentFile::Save(const CDocument& document, const QString& sPath)
{
    QByteArray data(kHeaderSize, '\0');
    data.reserve(static_cast<qsizetype>(4096 + document.ObjectCount() * 96));
    CPayloadWriter(document, data).Write();
    const std::size_t nPayload = static_cast<std::size_t>(data.size()) - kHeaderSize;
    if (nPayload > kMaxPayloadSize)
        throw CVXError(errHostFile, QStringLiteral("Документ слишком велик для записи"));
    auto* pHeader = reinterpret_cast<unsigned char*>(data.data());
    std::memcpy(pHeader, kSignature, 4);
    VXBytes::storeLE(kVersion, pHeader + 4);
    VXBytes::storeLE(std::uint16_t{0}, pHeader + 6);
    VXBytes::storeLE(static_cast<std::uint32_t>(nPayload), pHeader + 8);
    VXBytes::storeLE(Crc32(data.constData() + kHeaderSize, nPayload), pHeader + 12);

    VXWin::CNewFile file(sPath);
    if (!file.Open() || !file.Write(data) || !file.Commit())
        throw CVXError(errHostFile, QStringLiteral("Не удаётся записать файл документа %1: %2")
                                        .arg(sPath, file.ErrorString()));
}

std::unique_ptr<CDocument> CDocumentFile::Load(CApplication& application, const QString& sPath)
{
    CInputFile file(sPath);
    CReader header(file.Header().constData(), kHeaderSize, sPath);
    const auto* p = reinterpret_cast<const unsigned char*>(file.Header().constData());
    const auto nVersion = VXBytes::loadLE<std::uint16_t>(p + 4);
    if (nVersion == 0 || nVersion > kVersion)
        header.Fail(QStringLiteral("неизвестная версия формата %1").arg(nVersion));
    const auto nPayload = VXBytes::loadLE<std::uint32_t>(p + 8);
    if (nPayload > kMaxPayloadSize)
        header.Fail(QStringLiteral("данные больше %1 байт").arg(kMaxPayloadSize));
    if (file.Size() - kHeaderSize != nPayload)
        header.Fail(QStringLiteral("размер файла не совпадает с записанным"));
    const QByteArray payload = file.ReadPayload(nPayload);
    if (Crc32(payload.constData(), nPayload) != VXBytes::loadLE<std::uint32_t>(p + 12))
        header.Fail(QStringLiteral("контрольная сумма не совпадает"));
    CReader reader(payload.constData(), nPayload, sPath);
    auto pDocument = CPayloadReader(application, reader, nVersion).Read();
    pDocument->SetPathName(sPath);
    return pDocument;
}

} // namespace Draxon
