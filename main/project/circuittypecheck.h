#pragma once

// The cable and clamp types that a just-read project's functional circuits name, checked
// against the descriptions the project holds and the component database.

class CProject;

// Each type found is held by its description (one more use); the types found nowhere are listed
// to the user, terminals first, who may have them cleared from the circuits.
void CheckCircuitTypesAgainstDB(CProject& project);
