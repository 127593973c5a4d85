#include "main/symgraphics/textfields.h"

#include "main/symgraphics/textobject.h"

#include <map>

std::int32_t FindRepeatedTextFields(const CObjectParser& parser, QString& sNames,
                                    std::vector<CDPoint>& points, const QStringList& allowed)
{
    sNames.clear();
    points.clear();
    std::map<QString, std::vector<const CTextObject*>> holders;
    std::map<QString, QString> shown;
    for (const CTextObject* pText : parser.Texts())
        for (const CTextLine& line : pText->m_lines)
            for (const CTextItem& item : line) {
                if (item.sFieldName.isEmpty() ||
                    allowed.contains(item.sFieldName, Qt::CaseInsensitive))
                    continue;
                const QString sKey = item.sFieldName.toUpper();
                holders[sKey].push_back(pText);
                shown.emplace(sKey, item.sFieldName);
            }
    QStringList names;
    for (const auto& [sKey, texts] : holders) {
        if (texts.size() < 2)
            continue;
        names.append(shown[sKey]);
        for (const CTextObject* pText : texts)
            points.push_back(pText->GetAnchor());
    }
    sNames = names.join(QLatin1Char('\n'));
    return names.isEmpty() ? 0 : -1;
}

QString ComposeFieldText(const CTextFieldValueMap& values, const QString& sFieldName)
{
    QStringList parts;
    auto [first, last] = values.equal_range(sFieldName);
    for (auto it = first; it != last; ++it) {
        const CTextFieldValueDB& v = *it->second;
        if (!v.IsVisible() || v.GetText().isEmpty())
            continue;
        switch (v.GetKind()) {
        case CTextFieldValueDB::KIND_ADDRESS_REFERENCE:
            if (v.IsAddressShown())
                parts.prepend(v.GetText());
            break;
        case CTextFieldValueDB::KIND_WIRE_TYPE:
            if (v.IsWireTypeShown())
                parts.append(v.GetText());
            break;
        default:
            return v.GetText();
        }
    }
    return parts.join(QStringLiteral(", "));
}
