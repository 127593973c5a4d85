#pragma once

// What the apparatus properties of a circuit symbol exchange and do without widgets: the
// symbol's position code, the components of the database whose circuit images show its
// description, and what OK and the cancel of a new insertion do to the project.

#include <QString>
#include <QUuid>

#include <vector>

class CUGOE3;
namespace Draxon {
class IDocument;
}

struct SUGOComponent
{
    QUuid record; // the component's record in the database
    QString sName;
};

struct SUGOPropertiesValues
{
    QString sCode;
    std::vector<SUGOComponent> components;
    // The chosen component, -1 for none.
    int nComponent = -1;
};

namespace UGOProperties {

// The components whose circuit images show the symbol description, in database order.
std::vector<SUGOComponent> ComponentsShowing(const QUuid& description);
// The symbol's values; its apparatus's component is the chosen one.
SUGOPropertiesValues Read(const CUGOE3& symbol);
// Gives the symbol the position code and, when a component other than its apparatus's is
// chosen, a new apparatus of that component whose image shows the symbol; the symbol is drawn
// again. False, after the database's error was shown, when the component cannot be read.
bool Apply(Draxon::IDocument* pDocument, CUGOE3& symbol, const SUGOPropertiesValues& values);
// Takes a newly inserted symbol out of the project and the drawing again.
void UndoInsertion(Draxon::IDocument* pDocument, CUGOE3& symbol);

} // namespace UGOProperties
