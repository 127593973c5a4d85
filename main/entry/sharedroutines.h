#pragma once

// Routines of the library commands that are not members of the application object.

#include "main/project/sheetkinds.h"
